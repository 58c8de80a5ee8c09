/*
 * Implements the engine's file system with POSIX calls and std::filesystem. File contents go
 * through DiskFile, which owns one descriptor. Failures become an engine::FileError that names the
 * action and the path, except that the two existence tests answer false.
 */
#include "platform/desktop/services/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The default reason reads errno at the moment of the call, so nothing that may change errno
// should come between the failure and this.
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path,
                                 std::error_code reason = {errno, std::generic_category()}) {
    throw engine::FileError("cannot " + std::string(action) + " " + path + ": " + reason.message());
}

class DiskFile : public engine::FileWriter {
public:
    // _path is declared before _fd and so is ready when open() uses it. The umask narrows the mode
    // 0666.
    DiskFile(std::string path, int flags) : _path(std::move(path)), _fd(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_fd < 0) ThrowFileError("open", _path);
    }
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile() override {
        if (_fd >= 0) close(_fd);
    }

    std::string ReadToEnd() {
        std::string bytes;
        char block[1 << 16];
        // A count of 0 means the end of the file and stops the loop; a negative one enters it and
        // throws. Calls interrupted by a signal are repeated.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(_fd, block, sizeof block))) {
            if (count < 0) ThrowFileError("read", _path);
            bytes.append(block, count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(_fd, bytes.data(), bytes.size()));
            if (count < 0) ThrowFileError("write", _path);
            // write() may take only a part: if 60 of 100 bytes went out, the other 40 go round
            // again.
            bytes.remove_prefix(count);
        }
    }

    void Sync() override {
        // EINVAL: this file system has nothing to sync, as some report for folders.
        if (fsync(_fd) != 0 && errno != EINVAL) ThrowFileError("sync", _path);
    }

    void Close() override {
        // The descriptor is set to -1 before the result is known, so the destructor does not close
        // it twice even when this throws. The destructor reports no error, so only Close tells of
        // a failed closing.
        if (close(std::exchange(_fd, -1)) != 0) ThrowFileError("close", _path);
    }

private:
    std::string _path;
    int _fd;
};

// The word struct is needed because a function has the same name. The creation time is asked for
// as well, which plain stat does not give.
struct statx StatusOf(const std::string& path) {
    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0) ThrowFileError("find", path);
    return status;
}

}  // namespace

bool DiskFileSystem::FileExists(const std::string& path) {
    std::error_code ignored;
    // With an error code the call does not throw, so a path that cannot be examined counts as
    // absent.
    return std::filesystem::is_regular_file(path, ignored);
}

bool DiskFileSystem::DirectoryExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

std::string DiskFileSystem::ReadAll(const std::string& path) {
    return DiskFile(path, O_RDONLY).ReadToEnd();
}

std::int64_t DiskFileSystem::FileSize(const std::string& path) {
    return static_cast<std::int64_t>(StatusOf(path).stx_size);
}

engine::DateTime DiskFileSystem::CreationTimeUtc(const std::string& path) {
    const struct statx status = StatusOf(path);
    // Not every file system records creation times. The mask tells whether this one did; if not,
    // the time of the last change stands in.
    const statx_timestamp time = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime;
    // A tick is 100 nanoseconds, so 1,500 ns add 15 ticks.
    return engine::DateTime::UnixEpoch().AddTicks(time.tv_sec * engine::TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

std::vector<std::string> DiskFileSystem::List(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) ThrowFileError("list", path, error);
    // The system lists entries in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::unique_ptr<engine::FileWriter> DiskFileSystem::OpenWrite(const std::string& path, WriteMode mode) {
    // Both modes create a missing file. Without Append an existing one is emptied on opening,
    // before the first write.
    return std::make_unique<DiskFile>(path, O_WRONLY | O_CREAT | (mode == WriteMode::Append ? O_APPEND : O_TRUNC));
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    // An existing target file is replaced in one step, so no reader finds it half written.
    if (rename(from.c_str(), to.c_str()) != 0) ThrowFileError("rename", from);
    // The new name lasts only once its folder has been written too.
    const std::string folder = engine::path::Parent(to);
    DiskFile(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskFileSystem::RemoveFile(const std::string& path) {
    // A file that is already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError("remove", path);
}

void DiskFileSystem::RemoveDirectory(const std::string& path) {
    std::error_code error;
    // A missing folder is no error here, so callers need not look first.
    std::filesystem::remove_all(path, error);
    if (error) ThrowFileError("remove", path, error);
}

void DiskFileSystem::CreateDirectory(const std::string& path) {
    std::error_code error;
    // Creates missing parents too and accepts a folder that already exists.
    std::filesystem::create_directories(path, error);
    if (error) ThrowFileError("create", path, error);
}

}  // namespace platform
