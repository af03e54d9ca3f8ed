// The store's copy in the page's IndexedDB. One word in shared memory says who has the store's
// files: nobody, the writer thread (a transaction is being written), or the page (a copy is being
// taken). The writer waits for the page's copy to end; the page never starts a copy while a
// transaction is being written, and tries again shortly (shell.html holds the page's side).
//
// Closing a store must not change its files either: SQLite would fold the journal into the main
// file and delete the journal, outside any transaction, while a copy may be under way; a copy that
// then kept the new main file beside an older journal would hand the next visit a mixed store. So
// every connection of the web build keeps its journal when it closes; the next open reads it.

#include <emscripten.h>
#include <emscripten/threading.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/store/store_sync.h"

namespace {

enum Holder : int { Nobody = 0, Writer = 1, Page = 2 };
std::atomic<int> holder{Nobody};

int KeepJournalOnClose(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return SQLITE_OK;
}

// Before main: every connection the game opens gets it.
const bool journalKept = [] {
    return sqlite3_auto_extension(reinterpret_cast<void (*)()>(KeepJournalOnClose)) == SQLITE_OK;
}();

}  // namespace

namespace fs::store_sync {

void BeginWrite() {
    for (;;) {
        int expected = Nobody;
        if (holder.compare_exchange_strong(expected, Writer)) return;
        // A copy takes a few milliseconds of the page's time.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void EndWrite(bool committed) {
    holder.store(Nobody);
    // Started on the page's thread before the writer goes on, so that a game that ends now still
    // sees the copy through (the page keeps the program alive while a copy is under way).
    if (committed) MAIN_THREAD_EM_ASM({ if (Module.farshotSaveStore) Module.farshotSaveStore(); });
}

}  // namespace fs::store_sync

/// The page's side: 1 when it may copy the files now (nobody is writing), 0 when it must wait.
extern "C" EMSCRIPTEN_KEEPALIVE int farshot_store_try_hold() {
    int expected = Nobody;
    return holder.compare_exchange_strong(expected, Page) ? 1 : 0;
}

/// The page's copy has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void farshot_store_release() { holder.store(Nobody); }
