/*
 * Covers the disk access of the build: reading whole files, replacing them in one step, digests,
 * and locks that hold between processes. Failures throw, except that reading a missing file gives
 * nothing.
 */
#include "bake/build/Disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>

namespace bake {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string bytes(file ? static_cast<size_t>(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> drafts = 0;
    std::filesystem::create_directories(path.parent_path());
    // The process id and the shared counter keep drafts apart. A draft lies beside its target
    // because a rename replaces a file in one step only within one file system.
    const std::filesystem::path draft = path.parent_path() / fmt::format(".draft-{}-{}", getpid(), drafts++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after closing, since buffered bytes may fail to reach the disk only then.
    if (!file) {
        std::filesystem::remove(draft);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    std::filesystem::rename(draft, path);
}

std::string DigestOf(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

FileLock::FileLock(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    _descriptor = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX) == 0) return;
    // Saved first, because close may change errno.
    const int cause = errno;
    if (_descriptor >= 0) close(_descriptor);
    throw std::system_error(cause, std::generic_category(), "cannot lock " + path.string());
}

FileLock::~FileLock() {
    // Closing gives up the lock. The file stays, so that later callers lock the same one.
    close(_descriptor);
}

}  // namespace bake
