// The store's copy in the page's IndexedDB. One word in shared memory says who has the store's
// files: nobody, the writer thread (it is opening the file or writing a transaction), or the page
// (it is taking its picture of the folder, in one go on its own thread; writing the picture to
// IndexedDB comes after, with the files free again). The page takes no picture while the writer
// has the files and tries again shortly; the writer waits the moment the page needs (shell.html
// holds the page's side). The page never waits on its own thread for anything but that moment,
// so a game thread waiting for the writer can never wait for the page in turn.

#include <emscripten.h>
#include <emscripten/threading.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/store/store_sync.h"

namespace {

enum Holder : int { Nobody = 0, Writer = 1, Page = 2 };
std::atomic<int> holder{Nobody};

}  // namespace

namespace fs::store_sync {

void BeginWrite() {
    for (;;) {
        int expected = Nobody;
        if (holder.compare_exchange_strong(expected, Writer)) return;
        // The page's picture of the folder takes a moment of its thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void EndWrite(bool committed) {
    holder.store(Nobody);
    // Asked on the page's thread before the writer goes on, so that a game that ends now still
    // sees its last save through (the page keeps the program alive while a save is under way).
    if (committed) MAIN_THREAD_EM_ASM({ if (Module.farshotSaveStore) Module.farshotSaveStore(); });
}

}  // namespace fs::store_sync

/// The page's side: 1 when it may take its picture of the files now (nobody is writing), 0 when not.
extern "C" EMSCRIPTEN_KEEPALIVE int farshot_store_try_hold() {
    int expected = Nobody;
    return holder.compare_exchange_strong(expected, Page) ? 1 : 0;
}

/// The page has its picture.
extern "C" EMSCRIPTEN_KEEPALIVE void farshot_store_release() { holder.store(Nobody); }
