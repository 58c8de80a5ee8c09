#pragma once

#include <map>
#include <optional>

#include "platform/desktop/services/DiskFileSystem.h"

namespace test {

/// The real file system, able to fail or to lose power at any operation that changes it
/// (open, write, sync, close, rename, remove, create folder).
///
///     for (int step = 0; step < steps; ++step) { files.CrashAt(step); Save(); files.Recover(); ExpectLoadable(); }
class FaultyFileSystem : public platform::DiskFileSystem {
public:
    /// The operation `step` places from now throws engine::FileError, and the later ones work.
    void FailAt(int step) { Arm(step, false); }
    /// That operation and all later ones throw, and what was written but not synced is lost.
    void CrashAt(int step) { Arm(step, true); }
    /// Works normally again, like a restarted device.
    void Recover();
    /// Whether the armed fault has struck.
    bool Struck() const { return _struck; }
    /// Every changing operation so far, such as "rename savegame.bin.tmp".
    const std::vector<std::string>& Operations() const { return _operations; }

    std::unique_ptr<engine::FileWriter> OpenWrite(const std::string& path, WriteMode mode) override;
    void Rename(const std::string& from, const std::string& to) override;
    void RemoveFile(const std::string& path) override;
    void RemoveDirectory(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;

private:
    class Writer;

    void Arm(int step, bool crash);
    void Step(const std::string& operation, const std::string& path);

    std::vector<std::string> _operations;
    std::map<std::string, std::int64_t> _syncedSizes;
    std::optional<std::size_t> _faultAt;
    bool _crash = false;
    bool _struck = false;
};

}  // namespace test
