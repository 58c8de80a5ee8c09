/*
 * Counts the operations that change files and makes the armed one throw. The overrides and the
 * nested writer call Step, which logs the operation and strikes when its turn comes, before the
 * real work or, for a write, halfway through it. _syncedSizes maps a path with unsynced writes to
 * the length that a crash cuts it back to.
 */
#include "support/FaultyFileSystem.h"

#include <filesystem>

namespace test {

class FaultyFileSystem::Writer : public engine::FileWriter {
public:
    Writer(FaultyFileSystem& files, std::string path, std::unique_ptr<engine::FileWriter> file)
        : _files(files), _path(std::move(path)), _file(std::move(file)) {}

    void Write(std::string_view bytes) override {
        // emplace keeps an existing entry, so 100 synced bytes followed by two writes of 20 still
        // record 100.
        _files._syncedSizes.emplace(_path, _files.FileSize(_path));
        // A write that fails has usually put down part of its data.
        _file->Write(bytes.substr(0, _files._struck && _files._crash ? 0 : bytes.size() / 2));
        _files.Step("write", _path);
        _file->Write(bytes.substr(bytes.size() / 2));
    }

    void Sync() override {
        // The step goes first, so that a crash at the sync itself still finds the entry and loses
        // the data.
        _files.Step("sync", _path);
        _files._syncedSizes.erase(_path);
    }

    void Close() override {
        _files.Step("close", _path);
        _file->Close();
    }

private:
    FaultyFileSystem& _files;
    std::string _path;
    std::unique_ptr<engine::FileWriter> _file;
};

void FaultyFileSystem::Arm(int step, bool crash) {
    // After 3 operations, a step of 2 gives 5: two more pass and the next one throws.
    _faultAt = _operations.size() + step;
    _crash = crash;
    _struck = false;
}

void FaultyFileSystem::Recover() {
    // _struck is kept, so Struck() still answers after recovery, until the next Arm.
    _faultAt.reset();
    _crash = false;
}

void FaultyFileSystem::Step(const std::string& operation, const std::string& path) {
    const bool due = _faultAt == _operations.size();
    _operations.push_back(operation + " " + engine::path::FileName(path));
    if (!due && !(_struck && _crash)) return;

    _struck = true;
    if (_crash) {
        for (const auto& [file, size] : std::exchange(_syncedSizes, {})) {
            if (FileExists(file)) std::filesystem::resize_file(file, size);
        }
    }
    throw engine::FileError("cannot " + operation + " " + path + ": injected fault");
}

std::unique_ptr<engine::FileWriter> FaultyFileSystem::OpenWrite(const std::string& path, WriteMode mode) {
    Step("open", path);
    if (mode == WriteMode::Replace) _syncedSizes.erase(path);
    return std::make_unique<Writer>(*this, path, DiskFileSystem::OpenWrite(path, mode));
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    Step("rename", from);
    // The base class also syncs the folder, which would only slow the tests down.
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) throw engine::FileError("cannot rename " + from + ": " + error.message());
    // The entry moves with the file: an unsynced new file renamed over a synced one leaves length
    // 0 under the new name, so a crash empties it.
    _syncedSizes.erase(to);
    if (const auto unsynced = _syncedSizes.extract(from)) _syncedSizes[to] = unsynced.mapped();
}

void FaultyFileSystem::RemoveFile(const std::string& path) {
    Step("remove", path);
    DiskFileSystem::RemoveFile(path);
    _syncedSizes.erase(path);
}

void FaultyFileSystem::RemoveDirectory(const std::string& path) {
    Step("remove", path);
    DiskFileSystem::RemoveDirectory(path);
}

void FaultyFileSystem::CreateDirectory(const std::string& path) {
    Step("create", path);
    DiskFileSystem::CreateDirectory(path);
}

}  // namespace test
