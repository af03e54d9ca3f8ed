#pragma once
// The persistent preference store: a flat map from text keys to int, float or string values.
//
// A missing key reads 0, 0.0 or "". Keys match exactly, case included. A value stored under one
// type reads as the missing default when asked for as another type. A write is visible to the
// next read at once; the writes of one frame reach the disk together, in one transaction, when the
// engine calls CommitFrame at the end of the frame (the disk work happens off the main thread).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    /// Blocks until everything committed so far is on disk.
    virtual void Flush() = 0;

    // Typed keys read and write with the key's own type.
    int Get(IntKey k) const { return GetInt(k.name); }
    float Get(FloatKey k) const { return GetFloat(k.name); }
    std::string Get(StringKey k) const { return GetString(k.name); }
    void Set(IntKey k, int v) { SetInt(k.name, v); }
    void Set(FloatKey k, float v) { SetFloat(k.name, v); }
    void Set(StringKey k, std::string_view v) { SetString(k.name, v); }
    template <class T>
    bool Has(PrefKey<T> k) const {
        return HasKey(k.name);
    }
};

/// Opens (or creates) the SQLite store at `path`. A file that is not a readable store of this game
/// is moved aside next to itself (a ".damaged-<time>" suffix), a console line names both paths, and
/// an empty store starts in its place; nothing is deleted. Returns nullptr only when even a fresh
/// store cannot be made there (the folder is not writable); the console says why.
std::unique_ptr<PreferenceStore> OpenSqliteStore(const std::string& path, Console& console);

/// A store that keeps everything in memory and writes nothing (for tools that must not touch a
/// player's data, and the fallback when no file can be written).
std::unique_ptr<PreferenceStore> MakeMemoryStore();

}  // namespace fs
