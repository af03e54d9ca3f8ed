#pragma once
// The game's own files (the town's layout, the missions' set-ups, the interface's fonts), each
// read whole through one reader. The desktop reads them from a folder; a packaged build (the web,
// Android) reads them from its archive. Game and scene code never opens a path itself.

#include <optional>
#include <string>

namespace fs {

class Assets {
public:
    virtual ~Assets() = default;

    /// The whole of the asset `name` ("world.json", "missions/m07.json"); std::nullopt when it
    /// cannot be read, with the fault in `fault` ("no such file", "is a folder", ...).
    virtual std::optional<std::string> Read(const std::string& name, std::string& fault) const = 0;
    /// Where `name` is read from, as console lines name it (its path on the desktop).
    virtual std::string Where(const std::string& name) const = 0;
};

/// Assets as the files under one folder (the assets folder beside the program, a font folder).
class FolderAssets final : public Assets {
public:
    explicit FolderAssets(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& name, std::string& fault) const override;
    std::string Where(const std::string& name) const override { return folder_ + "/" + name; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

/// Reads one regular file whole; std::nullopt with the fault in `fault` for a missing, unreadable
/// or special file, a folder, or a read that stops short. (The desktop's reads behind FolderAssets,
/// and the files a developer names on the command line.)
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& fault);
/// True when a file can be written at `path` (a picture, a log, asked for on the command line):
/// not a folder, in a folder that exists and takes new files. It tries, and leaves no file behind
/// that was not there; false with the fault in `fault`.
bool CanWriteFile(const std::string& path, std::string& fault);

}  // namespace fs
