#pragma once
// The persistent preference store: a flat map from text keys to int, float or string values.
//
// A missing key reads 0, 0.0 or "". Keys match exactly, case included. A value stored under one
// type reads as the missing default when asked for as another type. A write is visible to the
// next read at once; the writes of one frame reach the disk together, in one transaction, when the
// engine calls CommitFrame at the end of the frame (the disk work happens off the main thread).
//
// A disk that refuses a write (full, read-only, failing) loses nothing: the changes wait in memory
// and are tried again every frame, and the first write that works saves all of them. saveHealth()
// says meanwhile that progress is not being saved, for the notice the player sees.

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

class Console;

/// A key with the one type it is used with.
template <class T>
struct PrefKey {
    std::string_view name;
};
using IntKey = PrefKey<int>;
using FloatKey = PrefKey<float>;
using StringKey = PrefKey<std::string>;

/// a + b, held at the ends of int's range instead of wrapping round (a balance at the top stays there).
constexpr int AddSaturating(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

/// Whether the player's progress reaches the disk.
enum class SaveHealth {
    Saved,        ///< every change is saved, or on its way
    DiskFull,     ///< the disk is full: changes wait in memory and are tried again every frame
    CannotWrite,  ///< the data folder or the store cannot be written: changes wait in memory
};
/// Why progress is not saved, in the player's words ("the disk is full"); "" for Saved.
std::string_view SaveProblem(SaveHealth health);

/// A key whose name is built at run time ("mission" followed by a number).
template <class T>
struct OwnedKey {
    std::string name;
    operator PrefKey<T>() const { return {name}; }
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// The stored value as a script prints it: 500, 0.5, "text", or (not set).
    virtual std::string Describe(std::string_view key) const = 0;

    /// Hands this frame's changes to the disk writer as one transaction (end of every frame).
    virtual void CommitFrame() = 0;
    /// Blocks until everything committed so far is on disk, or was tried and kept for later
    /// because the disk refused it (then saveHealth() says so).
    virtual void Flush() = 0;

    /// Whether changes reach the disk (main thread; follows the writer as faults come and go).
    virtual SaveHealth saveHealth() const { return SaveHealth::Saved; }
    /// At quit: tries once more to save every change still waiting and closes the store; returns
    /// the keys whose changes could not be saved (empty when everything is on disk).
    virtual std::vector<std::string> SaveBeforeQuit() {
        Flush();
        return {};
    }

    // Typed keys read and write with the key's own type.
    int Get(IntKey k) const { return GetInt(k.name); }
    float Get(FloatKey k) const { return GetFloat(k.name); }
    std::string Get(StringKey k) const { return GetString(k.name); }
    void Set(IntKey k, int v) { SetInt(k.name, v); }
    void Set(FloatKey k, float v) { SetFloat(k.name, v); }
    void Set(StringKey k, std::string_view v) { SetString(k.name, v); }
    /// Adds to a stored whole number (a balance, experience), stopping at the largest or smallest
    /// one instead of wrapping round.
    void Add(IntKey k, int delta) { SetInt(k.name, AddSaturating(GetInt(k.name), delta)); }
    template <class T>
    bool Has(PrefKey<T> k) const {
        return HasKey(k.name);
    }
};

/// Opens (or creates) the SQLite store at `path`; never fails.
///   - A file SQLite calls damaged (not a database, corrupt, failing its check) or another
///     program's database is moved aside next to itself (a ".damaged-<time>" suffix), a console
///     line names both paths, and an empty store starts in its place; nothing is deleted.
///   - A good file that cannot be written now (a full disk, a read-only folder, an I/O error) stays
///     where it is: what it holds is read (read-only if need be), the changes wait in memory and
///     are saved once the disk takes them. One that cannot even be read is left as it is, and the
///     session plays on from an empty store that never writes over it.
///   - With no file and a folder that cannot hold one, the store keeps everything in memory and
///     creates the file as soon as it can.
/// A whole number stored outside int's range reads clamped to it, and a value whose stored kind
/// does not match its type reads as missing; either way one console line names the key.
std::unique_ptr<PreferenceStore> OpenSqliteStore(const std::string& path, Console& console);

/// A store that keeps everything in memory and writes nothing (for tools that must not touch a
/// player's data).
std::unique_ptr<PreferenceStore> MakeMemoryStore();

}  // namespace fs
