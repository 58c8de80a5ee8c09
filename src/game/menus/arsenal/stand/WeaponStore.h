#pragma once

#include <string>
#include <vector>

#include "game/menus/arsenal/stand/RifleViewPreset.h"

class WeaponData;

/// The model of a weapon in the menus, fitted with the parts that its upgrades select.
class WeaponStore : public engine::Component {
public:
    using Template = engine::Ref<engine::SceneObject>;
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    static void Reflect(engine::Type<WeaponStore>& type);

    /// The weapon's bundle is loaded and holds a model.
    static bool CanCreate(WeaponData& weapon);
    /// The fitted model, at the origin of `slot`.
    static engine::Ref<WeaponStore> Create(WeaponData& weapon, engine::SceneObject& slot, bool showGroundClip);
    /// Does nothing without a model.
    static void Remove(engine::Ref<WeaponStore> model);

    /// Adds the weapon's second menu model, if it has one. It goes when this one does.
    void AddAdditionalModel();

    engine::Ref<WeaponData> Data() const { return _data; }
    void SetData(engine::Ref<WeaponData> data);
    /// Whether a spare magazine and cartridges lie beside the weapon. It applies to parts fitted afterwards.
    bool ShowGroundClip() const { return _showGroundClip; }
    void SetShowGroundClip(bool show) { _showGroundClip = show; }
    engine::Ref<engine::SceneObject> Body() const { return _body; }
    engine::Ref<RifleViewPreset> ViewPreset() const;

    void ResetParts();
    /// No template, or the one that is fitted already, leaves a part as it is.
    void SetParts(Template scope, Template muzzle, Template clip, Template bullet);
    void SetPart(std::string_view partName, Template prefab, bool delayed = false);
    Objects GetSlots(std::string_view partName) const;
    void SetPartShow(std::string_view partName, bool show);

    /// A zero position or zero angles leave that much unchanged.
    void SetWeaponViewShow(RifleViewPreset::RifleViewEnum view, engine::Vector3 position, engine::Vector3 angles);
    static void SetWeaponItemShow(engine::SceneObject& item, engine::Vector3 position, engine::Vector3 angles);

private:
    struct Fitted {
        Template prefab;
        Objects instances;

        void Replace(Template with, const Objects& slots);
    };

    engine::Ref<engine::SceneObject> _muzzleSlot, _scopeSlot, _body;
    /// The first holds the magazine that lies beside the weapon.
    Objects _clipSlots;
    Objects _bulletSlots;
    /// The second is for the alternate menu layout.
    engine::Ref<RifleViewPreset> _viewPreset, _viewPreset1;

    Fitted _scope, _muzzle, _clips, _bullets;
    engine::Ref<WeaponData> _data;
    bool _showGroundClip = true;
};
