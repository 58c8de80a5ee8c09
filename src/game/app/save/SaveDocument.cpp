/*
 * Turns a document into bytes and back, and keeps its file through interrupted writes. Raw bytes
 * hold the version and the root object; file bytes put a header before them. Raw bytes that are
 * damaged throw, whereas a damaged file still yields what could be read, with a note of the
 * damage. Saving by path leaves the previous file as a backup, and loading by path turns to that
 * backup when the main file is missing, refused or damaged.
 */
#include "game/app/save/SaveDocument.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"
#include "game/app/save/SaveReader.h"
#include "game/app/save/SaveWriter.h"

namespace Framework {
namespace {

constexpr int kWrittenVersion = 9527;
constexpr std::size_t kReservedSize = 4;
/// The signature, the reserved bytes and the key flag.
constexpr std::size_t kHeaderSize = SaveDocument::BinaryTag.size() + kReservedSize + 1;
constexpr const char* kTemporaryExtension = ".tmp";
constexpr const char* kDamagedExtension = ".damaged";

}  // namespace

void SaveDocument::WriteBinary(SaveWriter& writer) const {
    // The current version is written even if the document was read from a file with another one.
    writer.WriteInt(kWrittenVersion);
    writer.WriteObject(_root);
}

void SaveDocument::ReadBinary(SaveReader& reader) {
    _version = reader.ReadInt();
    _root = reader.ReadObject();
}

std::string SaveDocument::ToRawBytes() const {
    SaveWriter writer;
    WriteBinary(writer);
    return writer.Bytes();
}

SaveDocument SaveDocument::FromRawBytes(std::string_view data) {
    SaveDocument document;
    // No data means a new, empty document and not a damaged one.
    if (data.empty()) return document;
    SaveReader reader(data);
    document.ReadBinary(reader);
    reader.ThrowIfDamaged();
    return document;
}

std::string SaveDocument::ToFileBytes(const Key& encryptionKey) const {
    SaveWriter writer;
    writer.WriteRaw(BinaryTag);
    writer.WriteRaw(std::string(kReservedSize, '\0'));
    writer.WriteByte(encryptionKey.has_value());
    WriteBinary(writer);
    return writer.Bytes();
}

bool SaveDocument::SaveToBinary(std::ofstream& stream, const Key& encryptionKey) const {
    const std::string bytes = ToFileBytes(encryptionKey);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing comes before the check, because buffered bytes may fail to reach the disk only then.
    // Failure is reported by the exception, never by a false result.
    stream.close();
    if (stream.fail()) throw std::ios_base::failure("Error writing savegame to its stream");
    return true;
}

std::optional<SaveDocument> SaveDocument::LoadFromBinary(std::ifstream& stream, const Key& encryptionKey) {
    std::string bytes(kHeaderSize, '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was really read, so that the zeros of the buffer do not pass for content of a
    // short file.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    if (!bytes.starts_with(BinaryTag)) return std::nullopt;
    // The header is enough to refuse a file that needs a key when none is given, which spares
    // reading the rest. A file cut off inside the header goes on to FromFileBytes.
    if (bytes.size() == kHeaderSize && bytes.back() == 1 && !encryptionKey) return std::nullopt;

    bytes.append(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    stream.close();
    return FromFileBytes(bytes, encryptionKey);
}

std::optional<SaveDocument> SaveDocument::FromFileBytes(std::string_view bytes, const Key& encryptionKey) {
    SaveReader reader(bytes);
    if (reader.ReadRaw(BinaryTag.size()) != BinaryTag) return std::nullopt;
    // Skipped without a check of the value, but it must be read to reach the flag.
    reader.ReadRaw(kReservedSize);
    const bool needsKey = reader.ReadByte() == 1;
    if (needsKey && !encryptionKey) return std::nullopt;

    SaveDocument document;
    document.ReadBinary(reader);
    // Checked before the damage is fetched, so that a problem at the end of the data is included
    // in it.
    reader.ExpectEnd();
    document._damage = reader.Damage();
    document._soundBytes = reader.SoundBytes();
    return document;
}

bool SaveDocument::Save(const std::string& savePath, const Key& encryptionKey) const {
    return SaveToBinary(savePath + BinaryExtension, encryptionKey);
}

bool SaveDocument::SaveToBinary(const std::string& path, const Key& encryptionKey) const {
    engine::FileSystem& files = engine::FileSystem::Get();
    const std::string temporary = path + kTemporaryExtension;
    try {
        // The new bytes are on the disk before the old file moves, and each rename lasts before the next starts.
        files.WriteAll(temporary, ToFileBytes(encryptionKey));
        // If the program stops after this rename, there is no file at the path, but the backup
        // holds the previous save and loading finds it. A first save has nothing to move.
        if (files.FileExists(path)) files.Rename(path, path + BackupExtension);
        files.Rename(temporary, path);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Error writing savegame: {}", error.what());
        return false;
    }
}

std::optional<SaveDocument> SaveDocument::ReadFile(const std::string& path, const Key& encryptionKey,
                                                   std::vector<std::string>* unreadable) {
    std::optional<SaveDocument> document;
    std::string problem;
    try {
        // A missing file is no problem: it is neither logged nor added to the unreadable ones.
        if (!engine::FileSystem::Get().FileExists(path)) return std::nullopt;
        document = FromFileBytes(engine::FileSystem::Get().ReadAll(path), encryptionKey);
        problem = document ? document->_damage : "its header is not accepted";
    } catch (const std::exception& error) {
        problem = error.what();
    }
    // Tells the caller which file the document came from, since loading may pick the backup.
    if (document) document->_source = path;
    if (problem.empty()) return document;

    engine::Log::Error("Error reading savegame {}: {}", path, problem);
    // A damaged document is listed here and still returned, so a path in this list does not mean
    // that nothing was loaded.
    if (unreadable) unreadable->push_back(path);
    return document;
}

std::optional<SaveDocument> SaveDocument::Load(const std::string& savePath, const Key& encryptionKey,
                                               std::vector<std::string>* unreadable) {
    return LoadFromBinary(savePath + BinaryExtension, encryptionKey, unreadable);
}

std::optional<SaveDocument> SaveDocument::LoadFromBinary(const std::string& path, const Key& encryptionKey,
                                                         std::vector<std::string>* unreadable) {
    std::optional<SaveDocument> main = ReadFile(path, encryptionKey, unreadable);
    // A path that already names a backup is not followed by a search for a backup of its own.
    if ((main && !main->IsDamaged()) || path.ends_with(BackupExtension)) return main;

    std::optional<SaveDocument> backup = ReadFile(path + BackupExtension, encryptionKey, unreadable);
    // An intact backup beats a damaged main file. If both are damaged, the one with more sound
    // bytes wins: 240 in the backup beat 100 in the main file, but with 100 in each the main file
    // stays.
    const bool backupIsBetter = backup && (!main || !backup->IsDamaged() || backup->_soundBytes > main->_soundBytes);
    return backupIsBetter ? std::move(backup) : std::move(main);
}

bool SaveDocument::SetAside(const std::string& path) {
    engine::FileSystem& files = engine::FileSystem::Get();
    try {
        // Nothing to move counts as success.
        if (!files.FileExists(path)) return true;
        std::string aside = path + kDamagedExtension;
        // Earlier kept files are not overwritten: for a path x the names are x.damaged,
        // x.damaged2, x.damaged3 and so on.
        for (int number = 2; files.FileExists(aside); ++number)
            aside = path + kDamagedExtension + std::to_string(number);
        // With the path free, the next save has no file to move to the backup's name, so a damaged
        // save does not replace a good backup.
        files.Rename(path, aside);
        engine::Log::Warning("The unreadable save was kept as {}", aside);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Error writing savegame: {}", error.what());
        return false;
    }
}

engine::DateTime SaveDocument::GetCreationDateUtc(const std::string& savePath, engine::DateTime defaultDate) {
    engine::FileSystem& files = engine::FileSystem::Get();
    const std::string path = savePath + BinaryExtension;
    // Looks at the main file alone: if just a backup exists, the default is returned.
    return files.FileExists(path) ? files.CreationTimeUtc(path) : defaultDate;
}

}  // namespace Framework
