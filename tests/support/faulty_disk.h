#pragma once
// A disk that can fill up or stall on demand, for the store's tests: while one of these lives,
// every SQLite file the process opens goes through it (it is SQLite's default file layer, wrapped
// round the system's own), so the store meets the fault on its real code path.
//
// A full disk refuses writes with SQLITE_FULL and, as a real one does, refuses to grow SQLite's
// shared-memory file (SQLITE_IOERR_SHMSIZE), so a store opened on it cannot even be read normally.

#include <sqlite3.h>

namespace test {

class FaultyDisk {
public:
    /// Makes the faulty disk SQLite's default; only one may live at a time.
    FaultyDisk();
    /// The system's disk is the default again (every connection through this one must be closed).
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// From now on every write answers `code` (SQLITE_FULL, SQLITE_IOERR_WRITE ...); SQLITE_OK
    /// lets writes through again.
    void FailWrites(int code);
    void Fill() { FailWrites(SQLITE_FULL); }
    void Free() { FailWrites(SQLITE_OK); }
    /// Writes wait until Release (a stalled disk); Release lets them go on.
    void Hold();
    void Release();
    /// Writes refused so far.
    int refused() const;
};

}  // namespace test
