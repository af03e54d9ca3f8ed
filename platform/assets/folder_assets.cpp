/*
 * Reads a file whole, or tests whether one can be written, looking at what the path is before
 * opening it. Failures come back as std::nullopt or false with a text in `fault`, which is left
 * untouched on success. FolderAssets::Read only builds the path and hands it to ReadWholeFile.
 */
#include "platform/assets/assets.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace fs {

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& fault) {
    namespace stdfs = std::filesystem;
    std::error_code ec;
    const stdfs::file_status status = stdfs::status(path, ec);
    if (ec || !stdfs::exists(status)) {
        // A missing file can show up in ec too, so that one code gets the plain wording and other
        // errors keep the system's message.
        fault = ec && ec != std::errc::no_such_file_or_directory ? ec.message() : "no such file";
        return std::nullopt;
    }
    if (stdfs::is_directory(status)) {
        fault = "is a folder, not a file";
        return std::nullopt;
    }
    // A device or a pipe could be read for ever.
    if (!stdfs::is_regular_file(status)) {
        fault = "is not a regular file";
        return std::nullopt;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        fault = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    // fclose may change errno, so it is copied first.
    const int error = errno;
    std::fclose(file);
    if (failed) {
        fault = std::string("read error: ") + std::strerror(error);
        return std::nullopt;
    }
    // An empty file gives an empty string, not std::nullopt.
    return bytes;
}

bool CanWriteFile(const std::string& path, std::string& fault) {
    namespace stdfs = std::filesystem;
    std::error_code ec;
    const stdfs::file_status status = stdfs::status(path, ec);
    if (stdfs::is_directory(status)) {
        fault = "is a folder, not a file";
        return false;
    }
    // Noted before the open, because O_CREAT may make the file and only one made here may be
    // unlinked. Without O_TRUNC an existing file keeps its contents.
    const bool existed = stdfs::exists(status);
    if (!existed) {
        // A bare name such as "shot.png" has an empty parent path, which means the current folder.
        stdfs::path folder = stdfs::path(path).parent_path();
        if (folder.empty()) folder = ".";
        if (!stdfs::is_directory(folder, ec)) {
            fault = "its folder " + folder.string() + " does not exist";
            return false;
        }
    }
    // Not blocking: a pipe with nobody reading it answers at once instead of waiting for a reader.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) {
        fault = std::string("cannot be written: ") + std::strerror(errno);
        return false;
    }
    ::close(file);
    if (!existed) ::unlink(path.c_str());
    return true;
}

std::optional<std::string> FolderAssets::Read(const std::string& name, std::string& fault) const {
    return ReadWholeFile(Where(name), fault);
}

}  // namespace fs
