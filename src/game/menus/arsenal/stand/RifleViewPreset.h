#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// The camera poses from which one weapon and its parts look their best.
class RifleViewPreset : public engine::Component {
public:
    NESTED_ENUM(RifleViewEnum, Base, Scope, Body, Muzzle, Clip, Grip, Ammo);

    static void Reflect(engine::Type<RifleViewPreset>& type);

    /// `Base` for a name that is no part's.
    static RifleViewEnum ViewOfPart(std::string_view partName);

    engine::Ref<engine::SceneObject> View(RifleViewEnum view) const { return Views().at(static_cast<size_t>(view)); }

    /// Leaves only that pose's object active.
    void Activate(RifleViewEnum view);

private:
    std::array<engine::Ref<engine::SceneObject>, 7> Views() const {
        return {_baseView, _scopeView, _bodyView, _muzzleView, _clipView, _gripView, _ammoView};
    }

    engine::Ref<engine::SceneObject> _baseView, _scopeView, _bodyView, _muzzleView, _clipView, _gripView, _ammoView;
};
