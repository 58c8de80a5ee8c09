#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "engine/scene/internal/ObjectIndex.h"

namespace engine {

/// Turns one file's JSON into objects or an asset. Objects are read in two passes: all of them are built first, so
/// that the fields read in the second may refer to any.
class ContentReader {
public:
    /// Without a file, assets written in place cannot be published under their names.
    explicit ContentReader(const ResourceFile* file = nullptr, UnknownKeys unknownKeys = UnknownKeys::Refuse,
                           EnumTexts enumTexts = EnumTexts::Names)
        : _file(file), _unknownKeys(unknownKeys), _enumTexts(enumTexts) {}

    /// The roots are outside the scene. Nothing is left behind when one of these throws.
    std::vector<Ref<SceneObject>> ReadScene(const Json& json);
    SceneObject& ReadTemplate(const Json& json);
    Asset& ReadAsset(const Json& json);

    void ReadFields(void* record, const TypeInfo& type, const Json& json);
    Authored* ReadReference(const Json& json, const Kind& kind, coding::StandInMaker standIn);
    EnumTexts EnumTextsRead() const { return _enumTexts; }
    /// Applies the command line's field overrides.
    void OverrideFields(Authored& entity);

private:
    struct PendingFields {
        Component* component;
        const Json* json;
    };

    template <class F>
    void UndoOnFailure(F read);
    SceneObject& BuildObject(const Json& json, SceneObject* parent);
    SceneObject& BuildInstance(const std::string& path, SceneObject* parent);
    void ApplyKeys(SceneObject& object, const Json& json, bool isOverride);
    void ApplyKey(SceneObject& object, const std::string& key, const Json& value, bool isOverride);
    void ApplyOverrides(SceneObject& instance, const Json& overrides);
    void AddFields(Component& component, const Json& json);
    void ReadPendingFields();
    Asset& BuildAsset(const Json& json, bool isFileRoot);
    Authored* FindInFile(std::string_view reference, const Kind& kind, std::string& problem) const;
    /// What an error line names: the template's file, the object being read, or the scene's file.
    std::string Where() const;

    const ResourceFile* _file;
    UnknownKeys _unknownKeys;
    EnumTexts _enumTexts;
    std::vector<Ref<SceneObject>> _roots;
    std::vector<Ref<Asset>> _assets;
    std::vector<PendingFields> _pending;
    ObjectIndex _index;
    /// The object whose component is being read.
    SceneObject* _referrer = nullptr;
    bool _isScene = false;
};

}  // namespace engine
