// The preference store over SQLite.
//
// Every value lives in a main-thread cache that answers all reads; writes change the cache at once
// and collect in the frame's change set. CommitFrame hands the set to a writer thread, which
// writes it in one transaction (WAL journal), so a process killed at any moment leaves the file
// holding whole frames only.

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/console/console.h"
#include "platform/core/bounded_queue.h"
#include "platform/store/preference_store.h"
#include "platform/store/store_sync.h"

namespace fs {
namespace {

// "FSHT": marks a file as this game's store, so another program's database is never taken over.
constexpr int ApplicationId = 0x46534854;
constexpr int SchemaVersion = 1;

enum class ValueType : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<int, float, std::string>;

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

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
            std::snprintf(buf, sizeof buf, "%g", *f);
            return buf;
        }
        return "\"" + std::get<std::string>(it->second) + "\"";
    }
    void CommitFrame() override { changes_.clear(); }
    void Flush() override {}

protected:
    void Load(std::string key, Value v) { values_.insert_or_assign(std::move(key), std::move(v)); }
    Batch TakeChanges() {
        Batch b;
        b.reserve(changes_.size());
        for (auto& [k, c] : changes_) b.push_back(std::move(c));
        changes_.clear();
        return b;
    }
    bool HasChanges() const { return !changes_.empty(); }

private:
    void Write(std::string_view key, Value v) {
        auto it = values_.find(key);
        if (it != values_.end()) {
            if (it->second == v) return;  // unchanged: nothing to write
            it->second = v;
        } else {
            values_.emplace(std::string(key), v);
        }
        changes_.insert_or_assign(std::string(key), Change{std::string(key), std::move(v)});
    }

    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values_;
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

/// Runs one statement that returns nothing; returns the error text or "".
std::string Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return {};
    std::string text = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return text.empty() ? "unknown error" : text;
}

/// Reads one integer pragma; std::nullopt with `error` set when it fails.
std::optional<int> PragmaInt(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    std::optional<int> out;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        out = sqlite3_column_int(st, 0);
    else
        error = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return out;
}

class SqliteStore final : public CachedStore {
public:
    SqliteStore(std::string path, Console& console) : path_(std::move(path)), console_(console) {}

    ~SqliteStore() override {
        CommitFrame();
        queue_.Close();
        if (writer_.joinable()) writer_.join();
        if (db_) sqlite3_close(db_);
    }

    /// Opens the file, moving a damaged one aside. False when no store can be made at the path.
    bool Open() {
        std::string reason;
        if (TryOpenExisting(reason)) return StartWriter();
        if (db_) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
        if (!reason.empty()) MoveAside(reason);
        if (!CreateFresh(reason)) {
            console_.Warning(path_, "cannot create a preference store here (" + reason + "); progress will not be saved");
            return false;
        }
        return StartWriter();
    }

    void CommitFrame() override {
        if (!HasChanges()) return;
        Batch batch = TakeChanges();
        submitted_.fetch_add(1);
        if (queue_.TryPush(std::move(batch))) return;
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
        CommitFrame();
        std::unique_lock lock(flushMutex_);
        flushed_.wait(lock, [&] { return completed_.load() >= submitted_.load() || queue_.closed(); });
    }

private:
    bool TryOpenExisting(std::string& reason) {
        struct stat st{};
        if (::stat(path_.c_str(), &st) != 0) return false;  // no file yet: make a fresh one
        if (st.st_size == 0) return false;                  // an empty file holds nothing to keep
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            reason = db_ ? sqlite3_errmsg(db_) : "cannot open";
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        std::string err;
        auto appId = PragmaInt(db_, "PRAGMA application_id", err);
        if (!appId) {
            reason = err;
            return false;
        }
        if (*appId != ApplicationId) {
            reason = "not a store of this game (application id " + std::to_string(*appId) + ")";
            return false;
        }
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            return false;
        }
        std::string verdict;
        if (sqlite3_step(check) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(check, 0);
            verdict = t ? reinterpret_cast<const char*>(t) : "";
        } else {
            verdict = sqlite3_errmsg(db_);
        }
        sqlite3_finalize(check);
        if (verdict != "ok") {
            reason = "damaged (" + verdict + ")";
            return false;
        }
        if (std::string e = Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"); !e.empty()) {
            reason = e;
            return false;
        }
        return LoadAll(reason);
    }

    bool LoadAll(std::string& reason) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
            reason = std::string("unreadable table (") + sqlite3_errmsg(db_) + ")";
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(st, 0);
            if (!k) continue;
            std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0));
            switch (static_cast<ValueType>(sqlite3_column_int(st, 1))) {
                case ValueType::Int:
                    Load(std::move(key), static_cast<int>(sqlite3_column_int64(st, 2)));
                    break;
                case ValueType::Float:
                    Load(std::move(key), static_cast<float>(sqlite3_column_double(st, 2)));
                    break;
                case ValueType::String: {
                    const unsigned char* s = sqlite3_column_text(st, 2);
                    Load(std::move(key), std::string(s ? reinterpret_cast<const char*>(s) : "",
                                                     s ? sqlite3_column_bytes(st, 2) : 0));
                    break;
                }
                default:
                    // A row this build does not understand stays in the file untouched.
                    console_.Warning(path_, "key \"" + key + "\" has an unknown value type; left as it is");
            }
        }
        const bool ok = rc == SQLITE_DONE;
        if (!ok) reason = std::string("unreadable rows (") + sqlite3_errmsg(db_) + ")";
        sqlite3_finalize(st);
        return ok;
    }

    void MoveAside(const std::string& reason) {
        const std::string aside = path_ + ".damaged-" + TimeSuffix();
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        if (ec) {
            console_.Warning(path_, "not a readable preference store (" + reason + ") and it cannot be moved aside (" +
                                        ec.message() + "); starting with an empty store that is not saved");
            cannotReplace_ = true;
            return;
        }
        // The journal files belong to the damaged file; they travel with it.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::rename(path_ + suffix, aside + suffix, ec);
        }
        console_.Warning(path_, "not a readable preference store (" + reason + "); moved to " + aside +
                                    "; starting with an empty store");
    }

    bool CreateFresh(std::string& reason) {
        if (cannotReplace_) {
            reason = "the damaged file is still in the way";
            return false;
        }
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            reason = db_ ? sqlite3_errmsg(db_) : "cannot create";
            if (db_) sqlite3_close(db_);
            db_ = nullptr;
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        const std::string schema = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                   "PRAGMA application_id=" + std::to_string(ApplicationId) + ";"
                                   "PRAGMA user_version=" + std::to_string(SchemaVersion) + ";"
                                   "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL,"
                                   " type INTEGER NOT NULL, value) WITHOUT ROWID;";
        if (std::string e = Exec(db_, schema.c_str()); !e.empty()) {
            reason = e;
            sqlite3_close(db_);
            db_ = nullptr;
            return false;
        }
        return true;
    }

    bool StartWriter() {
        const char* upsert =
            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
            " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
        if (sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                               nullptr) != SQLITE_OK) {
            console_.Warning(path_, std::string("cannot prepare the store's statements (") + sqlite3_errmsg(db_) + ")");
            return false;
        }
        writer_ = std::thread([this] { WriterLoop(); });
        return true;
    }

    void WriterLoop() {
        Batch retry;
        for (;;) {
            auto next = queue_.PopWait(std::chrono::milliseconds(retry.empty() ? 1000 : 250));
            if (!next && retry.empty()) {
                if (queue_.closed()) break;
                continue;
            }
            Batch batch = std::move(retry);
            retry.clear();
            if (next) {
                for (auto& c : *next) batch.push_back(std::move(c));
            }
            if (Write(batch)) {
                if (next) completed_.fetch_add(1);
                if (failing_) {
                    console_.Warning(path_, "the store is writable again; every change is saved");
                    failing_ = false;
                }
            } else {
                // Keep the changes and try again with the next frame's; a full disk loses nothing
                // that a later write can still save. The frame counts as done for Flush once the
                // queue is closed, so shutting down never hangs on a broken disk.
                retry = std::move(batch);
                if (next) completed_.fetch_add(1);
                if (queue_.closed() && queue_.size() == 0) break;
            }
            NotifyFlushed();
        }
        NotifyFlushed();
        sqlite3_finalize(upsert_);
        sqlite3_finalize(delete_);
        upsert_ = delete_ = nullptr;
    }

    void NotifyFlushed() {
        // Taking the lock orders the counter update before a waiter's test of it.
        { std::lock_guard lock(flushMutex_); }
        flushed_.notify_all();
    }

    bool Write(const Batch& batch) {
        if (batch.empty()) return true;
        store_sync::BeginWrite();
        const bool ok = WriteTransaction(batch);
        store_sync::EndWrite(ok);
        return ok;
    }

    bool WriteTransaction(const Batch& batch) {
        std::string err = Exec(db_, "BEGIN IMMEDIATE");
        bool ok = err.empty();
        for (size_t i = 0; ok && i < batch.size(); ++i) {
            const Change& c = batch[i];
            sqlite3_stmt* st = c.value ? upsert_ : delete_;
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
            if (c.value) {
                if (const int* iv = std::get_if<int>(&*c.value)) {
                    sqlite3_bind_int(st, 2, static_cast<int>(ValueType::Int));
                    sqlite3_bind_int64(st, 3, *iv);
                } else if (const float* fv = std::get_if<float>(&*c.value)) {
                    sqlite3_bind_int(st, 2, static_cast<int>(ValueType::Float));
                    sqlite3_bind_double(st, 3, *fv);
                } else {
                    const std::string& sv = std::get<std::string>(*c.value);
                    sqlite3_bind_int(st, 2, static_cast<int>(ValueType::String));
                    sqlite3_bind_text(st, 3, sv.data(), static_cast<int>(sv.size()), SQLITE_STATIC);
                }
            }
            if (sqlite3_step(st) != SQLITE_DONE) {
                err = sqlite3_errmsg(db_);
                ok = false;
            }
            sqlite3_clear_bindings(st);
        }
        if (ok) {
            err = Exec(db_, "COMMIT");
            ok = err.empty();
        }
        if (!ok) {
            Exec(db_, "ROLLBACK");
            if (!failing_) console_.Warning(path_, "cannot save changes (" + err + "); keeping them to try again");
            failing_ = true;
        }
        return ok;
    }

    const std::string path_;
    Console& console_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    bool cannotReplace_ = false;
    bool failing_ = false;  // writer thread only

    BoundedQueue<Batch> queue_{256};
    std::thread writer_;
    std::atomic<uint64_t> submitted_{0};
    std::atomic<uint64_t> completed_{0};
    std::mutex flushMutex_;
    std::condition_variable flushed_;
};

}  // namespace

std::unique_ptr<PreferenceStore> OpenSqliteStore(const std::string& path, Console& console) {
    auto store = std::make_unique<SqliteStore>(path, console);
    if (!store->Open()) return nullptr;
    return store;
}

std::unique_ptr<PreferenceStore> MakeMemoryStore() { return std::make_unique<CachedStore>(); }

}  // namespace fs
