// The preference store over SQLite.
//
// Every value lives in a main-thread cache that answers all reads; writes change the cache at once
// and collect in the frame's change set. CommitFrame hands the set to a writer thread, which
// writes it in one transaction (WAL journal), so a process killed at any moment leaves the file
// holding whole frames only.
//
// The writer keeps every change it could not write (latest value per key) and tries them again
// with each later frame, so a full disk or a failing folder costs nothing once it recovers. Only a
// file SQLite itself calls damaged is ever moved aside; any other fault leaves the file alone.

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/console/console.h"
#include "platform/core/bounded_queue.h"
#include "platform/store/preference_store.h"
#include "platform/store/store_sync.h"

namespace fs {

std::string_view SaveProblem(SaveHealth health) {
    switch (health) {
        case SaveHealth::Saved: return "";
        case SaveHealth::DiskFull: return "the disk is full";
        case SaveHealth::CannotWrite: return "the data folder cannot be written";
    }
    return "";
}

namespace {

// "FSHT": marks a file as this game's store, so another program's database is never taken over.
constexpr int ApplicationId = 0x46534854;
// Stored in the file's user_version when CreateFresh makes a store.
constexpr int SchemaVersion = 1;

/// How often the writer tries again while changes wait (about a frame at 40 frames a second).
constexpr std::chrono::milliseconds RetryEvery{25};
constexpr std::chrono::milliseconds IdleWait{1000};

// These numbers are written to the type column, so existing files depend on them: renumbering
// would make old rows load as another type.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;

// Together with std::equal_to<>, the is_transparent tag lets values_.find take a string_view, so a
// lookup builds no temporary std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The key is repeated here although changes_ is keyed by it, because a Batch is a plain vector
// that leaves the map behind.
struct Change {
    std::string key;
    std::optional<Value> value;  // empty = deleted
};
using Batch = std::vector<Change>;

/// The cache and the frame's change set; the disk side is added by the SQLite store.
class CachedStore : public PreferenceStore {
public:
    int GetInt(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return 0;
        // get_if gives null when the variant holds another type, which is how a mismatched read
        // ends in the default instead of an exception.
        const int* v = std::get_if<int>(&it->second);
        return v ? *v : 0;
    }
    float GetFloat(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return 0.0f;
        const float* v = std::get_if<float>(&it->second);
        return v ? *v : 0.0f;
    }
    std::string GetString(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return {};
        const std::string* v = std::get_if<std::string>(&it->second);
        return v ? *v : std::string();
    }
    void SetInt(std::string_view key, int value) override { Write(key, value); }
    void SetFloat(std::string_view key, float value) override { Write(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Write(key, std::string(value));
    }
    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    // Deleting an absent key records nothing. Otherwise the deletion replaces any pending change
    // of the same key, so a key set and then deleted within one frame reaches the disk as a DELETE
    // alone, which may match no row.
    void DeleteKey(std::string_view key) override {
        auto it = values_.find(key);
        if (it == values_.end()) return;
        values_.erase(it);
        changes_.insert_or_assign(std::string(key), Change{std::string(key), std::nullopt});
    }
    std::string Describe(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return "(not set)";
        if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
        if (const float* f = std::get_if<float>(&it->second)) {
            char buf[32];
            // %g keeps six significant digits: 0.5 prints as 0.5, but 1234567 prints as
            // 1.23457e+06.
            std::snprintf(buf, sizeof buf, "%g", *f);
            return buf;
        }
        return "\"" + std::get<std::string>(it->second) + "\"";
    }
    // The memory store has no disk side, but the change set must still be emptied or it would keep
    // an entry for every key ever touched.
    void CommitFrame() override { changes_.clear(); }
    void Flush() override {}

protected:
    void Load(std::string key, Value v) { values_.insert_or_assign(std::move(key), std::move(v)); }
    /// Forgets what a read that failed half-way had loaded.
    void ForgetLoaded() { values_.clear(); }
    Batch TakeChanges() {
        Batch b;
        b.reserve(changes_.size());
        for (auto& [k, c] : changes_) b.push_back(std::move(c));
        changes_.clear();
        return b;
    }
    bool HasChanges() const { return !changes_.empty(); }

private:
    // Updates the cache first, then replaces any pending change of the key, so several writes in
    // one frame cost one row: setting 1, 2 and 3 sends only 3.
    void Write(std::string_view key, Value v) {
        auto it = values_.find(key);
        if (it != values_.end()) {
            // Variants are equal only when type and value both match, so replacing int 1 with
            // float 1.0 still counts as a change and updates the stored type.
            if (it->second == v) return;  // unchanged: nothing to write
            it->second = v;
        } else {
            values_.emplace(std::string(key), v);
        }
        changes_.insert_or_assign(std::string(key), Change{std::string(key), std::move(v)});
    }

    // What every read answers from; a deleted key is simply absent here.
    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values_;
    // The latest change of each key since the last commit, including deletions, which values_ can
    // no longer show.
    std::unordered_map<std::string, Change> changes_;
};

std::string TimeSuffix() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

/// What a failed SQLite call said: its extended result code, the system's error number and the text.
struct Fault {
    int code = SQLITE_OK;
    int systemError = 0;
    std::string text;
    explicit operator bool() const { return code != SQLITE_OK; }
};

Fault FaultOf(sqlite3* db, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return {};
    Fault f;
    f.code = db ? sqlite3_extended_errcode(db) : code;
    if ((f.code & 0xff) != (code & 0xff)) f.code = code;  // the connection's last error was another call's
    f.systemError = db ? sqlite3_system_errno(db) : 0;
    f.text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (f.text.empty()) f.text = sqlite3_errstr(code);
    return f;
}

/// Runs statements that return nothing of interest.
Fault Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    Fault f = FaultOf(db, rc);
    if (f && err) f.text = err;
    sqlite3_free(err);
    return f;
}

/// Only a file SQLite itself calls damaged is moved aside; every other fault is the disk's.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }

SaveHealth HealthOf(const Fault& f) {
    // A full disk also shows as the shared-memory file failing to grow (no space for it).
    if ((f.code & 0xff) == SQLITE_FULL || f.code == SQLITE_IOERR_SHMSIZE || f.systemError == ENOSPC ||
        f.systemError == EDQUOT)
        return SaveHealth::DiskFull;
    return SaveHealth::CannotWrite;
}

/// The path as an SQLite file name with query parameters (so "?" or "#" in a folder name stay
/// part of the name).
std::string FileUri(const std::string& path, const char* parameters) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            uri += buf;
        } else {
            uri += c;
        }
    }
    return uri + "?" + parameters;
}

/// What reading an existing file found.
enum class Found {
    Store,       ///< this game's store, loaded
    Damaged,     ///< SQLite calls it damaged, or it is another program's database
    Unreadable,  ///< a fault of the disk or the folder: the file may be fine
};

struct Reading {
    Found found = Found::Store;
    std::string reason;
    Fault fault;
};

Reading Failed(const Fault& f, const std::string& what) {
    return {IsDamage(f.code) ? Found::Damaged : Found::Unreadable, what + " (" + f.text + ")", f};
}

class SqliteStore final : public CachedStore {
public:
    SqliteStore(std::string path, Console& console) : path_(std::move(path)), console_(console) {}

    ~SqliteStore() override { Close(); }

    /// Opens the file, moving a damaged one aside; whatever the disk says, a store comes out.
    void Open() {
        Reading r = ReadExisting();
        if (r.found == Found::Damaged) {
            ForgetLoaded();
            if (!MoveAside(r.reason)) {
                // Never written over: the player may still want to rescue it.
                connect_ = Connect::Never;
                health_ = static_cast<int>(SaveHealth::CannotWrite);
                return StartWriter();
            }
            fileExists_ = false;
        }
        if (r.found == Found::Unreadable) {
            ForgetLoaded();
            // Writing this session's changes over a store that could not be read would mix a fresh
            // game into the player's progress: the file stays exactly as it is.
            connect_ = Connect::Never;
            health_ = static_cast<int>(HealthOf(r.fault));
            console_.Warning(path_, "cannot read the preference store (" + r.reason +
                                        "); it is left as it is and this session's progress is not saved");
            return StartWriter();
        }
        if (!fileExists_) {
            connect_ = Connect::Create;
            if (Fault f = CreateFresh()) {
                health_ = static_cast<int>(HealthOf(f));
                console_.Warning(path_, "cannot create a preference store here (" + f.text +
                                            "); progress is kept in memory and saved as soon as the file can be made");
            }
        } else if (!db_) {
            // Read without a writer's connection: the changes wait until the file can be written.
            connect_ = Connect::Existing;
            health_ = static_cast<int>(HealthOf(openFault_));
            console_.Warning(path_, "the preference store cannot be written (" + openFault_.text +
                                        "); it was read, and progress is kept in memory until it can be saved");
        }
        StartWriter();
    }

    void CommitFrame() override {
        if (!HasChanges()) return;
        Batch batch = TakeChanges();
        submitted_.fetch_add(1);
        if (queue_.TryPush(std::move(batch))) return;  // a refused batch stays with us
        // The writer is far behind (a stalled disk): fold this frame into the newest queued one so
        // the game never waits; both frames then land together.
        bool merged = queue_.MergeIntoBack([&](Batch& back) {
            for (auto& c : batch) back.push_back(std::move(c));
        });
        if (merged) {
            completed_.fetch_add(1);  // two submissions now travel as one
        } else {
            // Nothing queued to merge into (the writer just took it): this frame waits its turn.
            while (!queue_.TryPush(std::move(batch)) && !queue_.closed()) std::this_thread::yield();
        }
    }

    void Flush() override {
        // Includes changes made since the last CommitFrame, so a caller need not commit first.
        CommitFrame();
        std::unique_lock lock(flushMutex_);
        flushed_.wait(lock, [&] { return completed_.load() >= submitted_.load() || queue_.closed(); });
    }

    SaveHealth saveHealth() const override { return static_cast<SaveHealth>(health_.load()); }

    std::vector<std::string> SaveBeforeQuit() override {
        Close();
        std::vector<std::string> keys;
        keys.reserve(pending_.size());
        for (const auto& [key, value] : pending_) keys.push_back(key);
        return keys;
    }

private:
    /// How the writer may get a connection when it has none.
    enum class Connect {
        Existing,  ///< open the file that was read (never create one in its place)
        Create,    ///< there was no file: make the store
        Never,     ///< the file must not be touched
    };

    // --- opening (main thread, before the writer starts) ------------------------------------

    /// Reads the file there is: for writing if it can, else read-only, else as a frozen picture of
    /// the file (the only way to read it on a disk too full for SQLite's shared-memory file).
    Reading ReadExisting() {
        struct stat st{};
        if (::stat(path_.c_str(), &st) != 0) {
            // No file (or a plain file where the folder should be): nothing to keep. Any other
            // answer (a folder that cannot be searched) may hide a store that must not be replaced.
            fileExists_ = false;
            if (errno == ENOENT || errno == ENOTDIR) return {};
            return {Found::Unreadable, std::strerror(errno), {SQLITE_CANTOPEN, errno, std::strerror(errno)}};
        }
        if (st.st_size == 0) {
            fileExists_ = false;  // an empty file holds nothing to keep: make a fresh store
            return {};
        }
        fileExists_ = true;
        Reading r = ReadWith(path_, SQLITE_OPEN_READWRITE, true);
        if (r.found == Found::Store) return r;  // and its connection is the writer's
        CloseDb();
        if (r.found == Found::Damaged) return r;
        openFault_ = r.fault;
        ForgetLoaded();
        Reading ro = ReadWith(FileUri(path_, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false);
        CloseDb();
        if (ro.found != Found::Unreadable) return ro;
        ForgetLoaded();
        // A frozen read takes no locks and skips the journal: right only when the journal holds
        // nothing and nobody can be writing, as on a disk too full to take any write.
        std::error_code ec;
        const auto walSize = std::filesystem::file_size(path_ + "-wal", ec);
        if (HealthOf(openFault_) == SaveHealth::DiskFull && (ec || walSize == 0)) {
            Reading frozen = ReadWith(FileUri(path_, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false);
            CloseDb();
            if (frozen.found != Found::Unreadable) return frozen;
        }
        return r;
    }

    /// Opens `name` with `flags`, checks it is a whole store of this game and loads every value.
    Reading ReadWith(const std::string& name, int flags, bool writer) {
        const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) return Failed(FaultOf(db_, rc), "cannot open it");
        sqlite3_busy_timeout(db_, 2000);
        Fault f;
        sqlite3_stmt* st = nullptr;
        int appId = 0;
        if (int prc = sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &st, nullptr); prc != SQLITE_OK)
            return Failed(FaultOf(db_, prc), "cannot read its header");
        const int src = sqlite3_step(st);
        if (src == SQLITE_ROW) appId = sqlite3_column_int(st, 0);
        f = FaultOf(db_, src);
        sqlite3_finalize(st);
        if (f) return Failed(f, "cannot read its header");
        if (appId != ApplicationId)
            return {Found::Damaged, "not a store of this game (application id " + std::to_string(appId) + ")", {}};

        if (int prc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr); prc != SQLITE_OK)
            return Failed(FaultOf(db_, prc), "cannot check it");
        std::string verdict;
        const int qrc = sqlite3_step(st);
        if (qrc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            verdict = t ? reinterpret_cast<const char*>(t) : "";
        }
        f = FaultOf(db_, qrc);
        sqlite3_finalize(st);
        if (f) return Failed(f, "cannot check it");
        if (verdict != "ok") return {Found::Damaged, "damaged (" + verdict + ")", {}};
        if (writer) {
            if (Fault w = Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"))
                return Failed(w, "cannot open its journal");
        }
        Reading loaded = LoadAll();
        if (writer && loaded.found == Found::Store) {
            if (Fault p = Prepare()) return Failed(p, "cannot prepare its statements");
        }
        return loaded;
    }

    Reading LoadAll() {
        sqlite3_stmt* st = nullptr;
        if (int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr); rc != SQLITE_OK) {
            Fault f = FaultOf(db_, rc);
            // A store of this game without its table has lost its shape: that is damage too.
            if ((f.code & 0xff) == SQLITE_ERROR) return {Found::Damaged, "unreadable table (" + f.text + ")", f};
            return Failed(f, "cannot read its table");
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(st, 0);
            if (!k) continue;
            std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0));
            LoadRow(std::move(key), sqlite3_column_int(st, 1), st);
        }
        Fault f = FaultOf(db_, rc);
        sqlite3_finalize(st);
        if (f) return Failed(f, "unreadable rows");
        return {};
    }

    /// One row into the cache. A number beyond its type's range reads as the nearest it can hold;
    /// a value whose stored kind does not match its type (another tool's write) reads as missing,
    /// as a value of another type would, and the row is left in the file untouched.
    void LoadRow(std::string key, int type, sqlite3_stmt* st) {
        const int kind = sqlite3_column_type(st, 2);
        switch (static_cast<ValueType>(type)) {
            case ValueType::Int:
                if (kind == SQLITE_INTEGER) return Load(std::move(key), ClampedInt(key, sqlite3_column_int64(st, 2)));
                break;
            case ValueType::Float:
                if (kind == SQLITE_FLOAT) return Load(std::move(key), ClampedFloat(key, sqlite3_column_double(st, 2)));
                break;
            case ValueType::String:
                if (kind == SQLITE_TEXT) {
                    const unsigned char* s = sqlite3_column_text(st, 2);
                    return Load(std::move(key), std::string(s ? reinterpret_cast<const char*>(s) : "",
                                                            s ? sqlite3_column_bytes(st, 2) : 0));
                }
                break;
            default:
                // A row this build does not understand stays in the file untouched.
                console_.Warning(path_, "key \"" + key + "\" has an unknown value type; left as it is");
                return;
        }
        static constexpr const char* Kinds[] = {"", "a whole number", "a number", "text", "raw bytes", "nothing"};
        console_.Warning(path_, "key \"" + key + "\" holds " + Kinds[kind] + " where its type wants " +
                                    (type == 0 ? "a whole number" : type == 1 ? "a number" : "text") +
                                    "; read as missing and left as it is");
    }

    int ClampedInt(const std::string& key, sqlite3_int64 v) {
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
        const int clamped = v > INT_MAX ? INT_MAX : INT_MIN;
        console_.Warning(path_, "key \"" + key + "\" holds " + std::to_string(v) +
                                    ", beyond the whole numbers the game keeps; read as " + std::to_string(clamped));
        return clamped;
    }

    float ClampedFloat(const std::string& key, double v) {
        if (!std::isfinite(v) || std::fabs(v) <= FLT_MAX) return static_cast<float>(v);
        const float clamped = v > 0 ? FLT_MAX : -FLT_MAX;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%g, beyond the numbers the game keeps; read as %g", v, double(clamped));
        console_.Warning(path_, "key \"" + key + "\" holds " + buf);
        return clamped;
    }

    bool MoveAside(const std::string& reason) {
        const std::string aside = path_ + ".damaged-" + TimeSuffix();
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        if (ec) {
            console_.Warning(path_, "not a readable preference store (" + reason + ") and it cannot be moved aside (" +
                                        ec.message() + "); starting with an empty store that is not saved");
            return false;
        }
        // The journal files belong to the damaged file; they travel with it.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::rename(path_ + suffix, aside + suffix, ec);
        }
        console_.Warning(path_, "not a readable preference store (" + reason + "); moved to " + aside +
                                    "; starting with an empty store");
        return true;
    }

    // --- the writer's connection -------------------------------------------------------------

    /// Makes the store where there was none (also the writer's retry while the folder refuses).
    Fault CreateFresh() {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            Fault f = FaultOf(db_, rc);
            CloseDb();
            return f;
        }
        sqlite3_busy_timeout(db_, 2000);
        // The mark and the table in one transaction: a disk that fills half-way leaves no file that
        // looks like this game's store without its table.
        const std::string schema = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; BEGIN;"
                                   "PRAGMA application_id=" + std::to_string(ApplicationId) + ";"
                                   "PRAGMA user_version=" + std::to_string(SchemaVersion) + ";"
                                   "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL,"
                                   " type INTEGER NOT NULL, value) WITHOUT ROWID; COMMIT;";
        if (Fault f = Exec(db_, schema.c_str())) {
            if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
            CloseDb();
            return f;
        }
        if (Fault f = Prepare()) {
            CloseDb();
            return f;
        }
        return {};
    }

    /// Opens the file that was read, for writing.
    Fault OpenForWriting() {
        const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        Fault f = FaultOf(db_, rc);
        if (!f) {
            sqlite3_busy_timeout(db_, 2000);
            f = Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
        }
        if (!f) f = Prepare();
        if (f) CloseDb();
        return f;
    }

    Fault Prepare() {
        const char* upsert =
            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
            " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
        int rc = sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                                    nullptr);
        return FaultOf(db_, rc);
    }

    void CloseDb() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(delete_);
        upsert_ = delete_ = nullptr;
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    void StartWriter() {
        writer_ = std::thread([this] { WriterLoop(); });
    }

    /// Stops the writer after its last try; a change it could not save is named on the console.
    void Close() {
        if (!writer_.joinable()) return;
        CommitFrame();
        queue_.Close();
        writer_.join();
        CloseDb();
        if (pending_.empty()) return;
        std::string keys;
        for (const auto& [key, value] : pending_) keys += (keys.empty() ? "" : ", ") + key;
        console_.Warning(path_, "progress could not be saved before closing (" +
                                    std::string(SaveProblem(saveHealth())) + "); not saved: " + keys);
    }

    // --- the writer thread -------------------------------------------------------------------

    void WriterLoop() {
        for (;;) {
            const bool retrying = !pending_.empty() && connect_ != Connect::Never;
            auto next = queue_.PopWait(retrying ? RetryEvery : IdleWait);
            // Once closed and drained, this pass is the last try.
            const bool last = queue_.closed() && queue_.size() == 0;
            if (next) {
                for (auto& c : *next) pending_.insert_or_assign(std::move(c.key), std::move(c.value));
            }
            if (!pending_.empty() && connect_ != Connect::Never) SaveWaiting();
            // A frame counts as done for Flush once it was tried: a broken disk never hangs the game.
            if (next) completed_.fetch_add(1);
            NotifyFlushed();
            if (last) break;
        }
        NotifyFlushed();
    }

    /// Writes everything waiting in one transaction; kept for the next try when the disk refuses.
    void SaveWaiting() {
        Fault f;
        store_sync::BeginWrite();
        if (!db_) f = connect_ == Connect::Create ? CreateFresh() : OpenForWriting();
        if (!f) f = Write();
        store_sync::EndWrite(!f);
        if (f) {
            const SaveHealth h = HealthOf(f);
            if (static_cast<int>(h) != health_.load()) {
                health_ = static_cast<int>(h);
                console_.Warning(path_, "cannot save progress (" + f.text +
                                            "); the changes are kept and tried again every frame");
            }
            return;
        }
        pending_.clear();
        if (health_.exchange(static_cast<int>(SaveHealth::Saved)) != static_cast<int>(SaveHealth::Saved))
            console_.Log(path_ + ": progress is saved again; every change kept meanwhile is on disk");
    }

    void NotifyFlushed() {
        // Taking the lock orders the counter update before a waiter's test of it.
        { std::lock_guard lock(flushMutex_); }
        flushed_.notify_all();
    }

    Fault Write() {
        Fault f = Exec(db_, "BEGIN IMMEDIATE");
        for (auto it = pending_.begin(); !f && it != pending_.end(); ++it) {
            const std::string& key = it->first;
            const std::optional<Value>& value = it->second;
            sqlite3_stmt* st = value ? upsert_ : delete_;
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) {
                if (const int* iv = std::get_if<int>(&*value)) {
                    sqlite3_bind_int(st, 2, static_cast<int>(ValueType::Int));
                    sqlite3_bind_int64(st, 3, *iv);
                } else if (const float* fv = std::get_if<float>(&*value)) {
                    sqlite3_bind_int(st, 2, static_cast<int>(ValueType::Float));
                    sqlite3_bind_double(st, 3, *fv);
                } else {
                    const std::string& sv = std::get<std::string>(*value);
                    sqlite3_bind_int(st, 2, static_cast<int>(ValueType::String));
                    sqlite3_bind_text(st, 3, sv.data(), static_cast<int>(sv.size()), SQLITE_STATIC);
                }
            }
            f = FaultOf(db_, sqlite3_step(st));
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        if (!f) f = Exec(db_, "COMMIT");
        if (f && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
        return f;
    }

    const std::string path_;
    Console& console_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    bool fileExists_ = false;
    Fault openFault_;  // why the file could not be opened for writing at the start
    Connect connect_ = Connect::Existing;

    // The writer thread's own: every change not yet on disk, the latest per key (empty = deleted).
    std::map<std::string, std::optional<Value>> pending_;
    std::atomic<int> health_{static_cast<int>(SaveHealth::Saved)};

    BoundedQueue<Batch> queue_{256};
    std::thread writer_;
    // Flush compares this pair. The main thread raises submitted_ once per committed frame;
    // completed_ is raised by the writer, and by CommitFrame when it merges.
    std::atomic<uint64_t> submitted_{0};
    std::atomic<uint64_t> completed_{0};
    // Protects no data of its own. It closes the gap between Flush testing the counters and going
    // to sleep, in which a notification would be lost.
    std::mutex flushMutex_;
    std::condition_variable flushed_;
};

}  // namespace

std::unique_ptr<PreferenceStore> OpenSqliteStore(const std::string& path, Console& console) {
    auto store = std::make_unique<SqliteStore>(path, console);
    store->Open();
    return store;
}

// The base class is already a complete store when nothing has to reach the disk.
std::unique_ptr<PreferenceStore> MakeMemoryStore() { return std::make_unique<CachedStore>(); }

}  // namespace fs
