/*
 * Wraps SQLite's default file layer so that a test can make writes fail or wait. The constructor
 * copies the system's layer, puts in its own xOpen and registers the copy as the default. Each
 * file opened after that gets a table of methods that forward to the system's file, and only Write
 * and ShmMap look at the fault first. The fault is shared by every open file: the code and the
 * counter are atomic, and the hold flag is guarded by a mutex, because the store may write on
 * another thread than the test.
 */
#include "tests/support/faulty_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace test {
namespace {

// The fault is the whole process's, as a disk's would be.
sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs faulty{};
std::atomic<int> failCode{SQLITE_OK};
std::atomic<int> refusedWrites{0};
std::mutex holdMutex;
std::condition_variable holdReleased;
bool held = false;

/// One open file: the system's own file follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite hands back a pointer to this base, and Real casts it to
    // File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

void WaitWhileHeld() {
    std::unique_lock lock(holdMutex);
    // The condition is checked before waiting and after every wake-up, so a write passes at once
    // when nothing is held and a spurious wake-up does not let one through.
    holdReleased.wait(lock, [] { return !held; });
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), buf, n, at); }
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    // The wait comes before the code is read, so a held write meets the fault in force when it is
    // let go. After Hold, FailWrites(SQLITE_FULL) and Release, it is refused.
    WaitWhileHeld();
    if (const int code = failCode.load(); code != SQLITE_OK) {
        refusedWrites.fetch_add(1);
        // The low byte of an extended code is its primary code. SQLITE_IOERR_WRITE is 778, and 778
        // & 0xff is 10 (SQLITE_IOERR), so it gives EIO.
        errno = (code & 0xff) == SQLITE_FULL ? ENOSPC : EIO;
        return code;
    }
    return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    sqlite3_file* r = Real(f);
    if (extend && failCode.load() != SQLITE_OK) {
        // A full disk maps what the shared-memory file already holds and cannot grow it.
        const int rc = r->pMethods->xShmMap(r, page, size, 0, out);
        // Success with a null pointer means that the region does not exist yet. Only then would
        // the file have to grow, so only then is the call refused and counted.
        if (rc != SQLITE_OK || *out) return rc;
        refusedWrites.fetch_add(1);
        errno = (failCode.load() & 0xff) == SQLITE_FULL ? ENOSPC : EIO;
        return SQLITE_IOERR_SHMSIZE;
    }
    return r->pMethods->xShmMap(r, page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

// The entries are positional and must keep the order of sqlite3_io_methods. Version 3 tells SQLite
// that the shared-memory calls (since 2) and Fetch and Unfetch (since 3) are present, so the
// system's files must offer them too.
const sqlite3_io_methods Methods = {
    3,         Close,      Read,    Write,         Truncate,   Sync,   FileSize,  Lock,
    Unlock,    CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
    ShmUnmap,  Fetch,      Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* f = reinterpret_cast<File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    // Clearing the system's part leaves its pMethods null if xOpen fails before setting it, and
    // the check below relies on that.
    std::memset(f->real, 0, static_cast<size_t>(systemVfs->szOsFile));
    const int rc = systemVfs->xOpen(systemVfs, name, f->real, flags, outFlags);
    // SQLite closes a file whose methods are set, even after a failed open.
    f->base.pMethods = f->real->pMethods ? &Methods : nullptr;
    return rc;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    systemVfs = sqlite3_vfs_find(nullptr);
    faulty = *systemVfs;  // the system's own calls for everything but files
    faulty.pNext = nullptr;
    faulty.zName = "farshot-faulty-disk";
    // SQLite allocates this many bytes for each file, which makes room for the system's file right
    // behind File, where Open places it.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + systemVfs->szOsFile;
    faulty.xOpen = Open;
    // These variables outlive the object, so a fault or count left by an earlier disk is cleared
    // here.
    failCode = SQLITE_OK;
    refusedWrites = 0;
    sqlite3_vfs_register(&faulty, 1);
}

FaultyDisk::~FaultyDisk() {
    // Writers still waiting are let go first; otherwise they would stay blocked after the disk is
    // gone.
    Release();
    failCode = SQLITE_OK;
    sqlite3_vfs_unregister(&faulty);
    sqlite3_vfs_register(systemVfs, 1);
}

void FaultyDisk::FailWrites(int code) { failCode = code; }

void FaultyDisk::Hold() {
    std::lock_guard lock(holdMutex);
    held = true;
}

void FaultyDisk::Release() {
    {
        std::lock_guard lock(holdMutex);
        held = false;
    }
    // Every waiting writer is woken, and only after the lock is dropped, so that they do not run
    // straight into it.
    holdReleased.notify_all();
}

// Includes refused growth of the shared-memory file as well as refused writes.
int FaultyDisk::refused() const { return refusedWrites.load(); }

}  // namespace test
