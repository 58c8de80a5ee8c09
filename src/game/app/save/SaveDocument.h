#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/app/save/SaveValue.h"

namespace Framework {

class SaveReader;
class SaveWriter;

/// A tree of save values and its file (docs/save-format.md).
class SaveDocument {
public:
    /// Only the presence of a key matters: it marks the file, and nothing is enciphered.
    using Key = std::optional<std::string>;

    static constexpr int UndefinedVersion = 0;
    static constexpr std::string_view BinaryTag = "QRV1";
    static constexpr const char* BinaryExtension = ".bin";
    static constexpr const char* BackupExtension = ".bkp";

    SaveDocument() = default;
    explicit SaveDocument(SaveObject root, int version = UndefinedVersion)
        : _root(std::move(root)), _version(version) {}

    const SaveObject& Root() const { return _root; }
    void SetRoot(SaveObject root) { _root = std::move(root); }
    int Version() const { return _version; }
    void SetVersion(int version) { _version = version; }
    /// The file it was loaded from.
    const std::string& Source() const { return _source; }
    /// It holds only what stood before the damage.
    bool IsDamaged() const { return !_damage.empty(); }

    /// `savePath` lacks the extension. On false, which is logged, the previous save still loads.
    bool Save(const std::string& savePath, const Key& encryptionKey = {}) const;
    bool SaveToBinary(const std::string& path, const Key& encryptionKey) const;
    /// The file's content into an open file, which it then closes. A failed write throws; the stream's own
    /// exception setting is left as the caller set it.
    bool SaveToBinary(std::ofstream& stream, const Key& encryptionKey) const;

    /// The file, else its backup, else the less damaged of the two. Never throws. Files that are there but could not
    /// be read whole are added to `unreadable`.
    static std::optional<SaveDocument> Load(const std::string& savePath, const Key& encryptionKey = {},
                                            std::vector<std::string>* unreadable = nullptr);
    static std::optional<SaveDocument> LoadFromBinary(const std::string& path, const Key& encryptionKey,
                                                      std::vector<std::string>* unreadable = nullptr);
    /// A file's content from an open file; none as for FromFileBytes. The file is read to its end and closed once
    /// its header is accepted; a refused header leaves it open after the header.
    static std::optional<SaveDocument> LoadFromBinary(std::ifstream& stream, const Key& encryptionKey);
    /// Moves a file to a name that no save will overwrite. False, and logged, when it could not.
    static bool SetAside(const std::string& path);
    static engine::DateTime GetCreationDateUtc(const std::string& savePath, engine::DateTime defaultDate);

    /// The content of a file.
    std::string ToFileBytes(const Key& encryptionKey) const;
    /// None for another signature, or for a marked file without a key.
    static std::optional<SaveDocument> FromFileBytes(std::string_view bytes, const Key& encryptionKey);

    /// The version and the root, without the file's header.
    std::string ToRawBytes() const;
    /// No bytes give an empty document. Throws for damaged ones.
    static SaveDocument FromRawBytes(std::string_view data);

private:
    static std::optional<SaveDocument> ReadFile(const std::string& path, const Key& encryptionKey,
                                                std::vector<std::string>* unreadable);
    void WriteBinary(SaveWriter& writer) const;
    void ReadBinary(SaveReader& reader);

    SaveObject _root;
    int _version = UndefinedVersion;
    std::string _source;
    std::string _damage;
    std::size_t _soundBytes = 0;
};

}  // namespace Framework
