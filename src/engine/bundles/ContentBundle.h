#pragma once

#include "engine/scene/Resources.h"

namespace engine {

/// A loaded bundle: a zip archive whose files are resources for as long as it is not unloaded.
class ContentBundle {
public:
    ContentBundle(std::string name, std::shared_ptr<const ContentSource> files);

    const std::string& Name() const { return _name; }
    /// By resource path.
    bool Contains(std::string_view asset) const;

    /// Empty when the bundle lacks it, or it is of another type.
    template <class T>
    Ref<T> Load(std::string_view asset) const {
        return Contains(asset) ? Resources::Load<T>(asset) : nullptr;
    }

    /// What was loaded from it, and what was made from that, stays.
    void Unload();

private:
    std::string _name;
    std::shared_ptr<const ContentSource> _files;
};

/// Mounts a folder of built content, and beneath it the bundles that were installed in its "Bundles" folder.
void MountInstalledContent(const std::string& folder);

}  // namespace engine
