#pragma once
// The store's files beyond this process. On a desktop they are on the disk and nothing more is
// needed. In a browser they live in the page's memory and the page keeps a copy in its IndexedDB;
// the copy must be taken between two transactions, never while one is half written, so the
// store's writer thread tells when it writes. The copy is taken after every commit, and when the
// page is hidden (the player switches tabs or closes it).

namespace fs::store_sync {

#ifdef __EMSCRIPTEN__
/// Writer thread, before a transaction: waits while the page is copying the files.
void BeginWrite();
/// Writer thread, after the transaction ended; a committed one asks the page for a copy.
void EndWrite(bool committed);
#else
inline void BeginWrite() {}
inline void EndWrite(bool) {}
#endif

}  // namespace fs::store_sync
