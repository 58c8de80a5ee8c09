#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"

namespace engine {

/// Thrown by every file operation that fails; the message names the path and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file open for writing. Dropping it without Close closes it unchecked, which is right only after a failure.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    virtual void Write(std::string_view bytes) = 0;
    /// Returns once what was written would survive a power cut.
    virtual void Sync() = 0;
    virtual void Close() = 0;
};

/// The one way to the player's files. Paths are UTF-8 with "/", and binary data travels in std::string.
class FileSystem : public Service<FileSystem> {
public:
    enum class WriteMode { Replace, Append };

    virtual bool FileExists(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual std::string ReadAll(const std::string& path) = 0;
    virtual std::int64_t FileSize(const std::string& path) = 0;
    virtual DateTime CreationTimeUtc(const std::string& path) = 0;
    /// The names of the files and folders in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& path) = 0;

    virtual std::unique_ptr<FileWriter> OpenWrite(const std::string& path, WriteMode mode) = 0;
    /// Atomic and lasting; replaces a file at `to`.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removing what is not there is no error.
    virtual void RemoveFile(const std::string& path) = 0;
    /// With everything in it.
    virtual void RemoveDirectory(const std::string& path) = 0;
    /// With its parents.
    virtual void CreateDirectory(const std::string& path) = 0;

    /// Creates, writes, syncs and closes.
    void WriteAll(const std::string& path, std::string_view bytes);
    /// Through `path` + ".tmp", so that the file is always either the old one or the new one.
    void WriteAtomically(const std::string& path, std::string_view bytes);
    void Append(const std::string& path, std::string_view bytes);
};

/// Path arithmetic; none of it touches a disk.
namespace path {

/// Joins with exactly one "/".
std::string Combine(std::string_view folder, std::string_view name);
std::string Parent(std::string_view path);
std::string FileName(std::string_view path);
/// With its dot, or empty.
std::string Extension(std::string_view path);
/// Whether a name from outside stays inside the folder it is joined to: not empty, not absolute, and without "..".
bool StaysInside(std::string_view name);

}  // namespace path

}  // namespace engine
