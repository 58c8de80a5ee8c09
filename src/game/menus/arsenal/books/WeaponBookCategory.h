/*
 * Says which weapons a tab of the books stands for and holds its pair of labels.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/content/weapons/WeaponParams.h"

/// A tab of the weapon books.
class WeaponBookCategory : public engine::Component {
public:
    static void Reflect(engine::Type<WeaponBookCategory>& type);

    ::WeaponCategory WeaponCategory() const { return _category; }
    // WeaponBooks copies this into its listing, where it makes the category irrelevant.
    bool BeSpecial() const { return _beSpecial; }
    void SetBeSelect(bool selected);

private:
    ::WeaponCategory _category{};
    bool _beSpecial = false;
    engine::Ref<engine::SceneObject> _label, _labelSelect;
};
