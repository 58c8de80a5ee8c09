#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/scene/Authored.h"

namespace engine {

/// Shared, mutable data outside the scene, compared by identity. A loaded asset stays until the world ends, unless it
/// is reloadable and `Resources::UnloadUnused` finds that nothing refers to it; whoever creates one in code destroys
/// it.
class Asset : public Authored {
public:
    /// The last segment of its resource path, unless content or code named it.
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }
    std::string Describe() const override;

    /// When it and everything it refers to has been read, or when it has been created or cloned.
    virtual void OnEnable() {}
    /// When it is destroyed, at the latest when the world ends.
    virtual void OnDisable() {}
    /// True for a kind whose state is all read from its file: once nothing refers to it, reading the file again
    /// gives what it was. A kind that keeps run-time state for the whole run leaves it false.
    virtual bool IsReloadable() const { return false; }

private:
    std::string _assetName;
};

/// Hands a new asset to the world and enables it.
Asset& AdoptAsset(std::unique_ptr<Asset> asset, const TypeInfo& type);

/// Needs Reflect.h.
template <class T, class... Args>
Ref<T> CreateAsset(Args&&... args) {
    return static_cast<T*>(&AdoptAsset(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>()));
}

/// The contents of a .txt, .json, .csv or .bytes file.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text = {}) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace engine
