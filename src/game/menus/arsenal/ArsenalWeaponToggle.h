/*
 * One cell of the weapon list, which joins a weapon to a toggle and reports changes of that toggle
 * together with the cell.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class TextureFace;
class ToggleBase;
}  // namespace engine

class WeaponData;

namespace Menu {

/// One weapon in the arsenal's list. What ends in `_UnS` belongs to the unselected look.
class ArsenalWeaponToggle : public engine::Component {
public:
    static void Reflect(engine::Type<ArsenalWeaponToggle>& type);

    // Raised only once the cell has woken, since OnWake connects it to the toggle.
    engine::Event<engine::Ref<ArsenalWeaponToggle>> ToggleChanged;

    engine::Ref<WeaponData> Data() const { return _data; }
    void SetData(engine::Ref<WeaponData> weapon);
    bool Value() const;
    void SetValue(bool on);
    void UpdateUI();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void ShowSale();
    // Also false while there is no weapon, so OnFrame can ask before SetData.
    bool HasCountdown() const;
    engine::Ref<engine::ToggleBase> Toggle() const;

    engine::Ref<engine::Label> _titleLabel, _titleLabel_UnS, _tierLabel, _tierLabel_UnS, _discountLabel,
        _discountTimeLabel;
    engine::Ref<engine::TextureFace> _thumbnail;
    std::string _tierText, _discountText;
    engine::Ref<engine::SceneObject> _ownedObject, _ownedObject_Select, _discountGroup, _limitedAvailabilityGroup,
        _discountBG, _selectBG, _vip;

    engine::Ref<WeaponData> _data;
    // Null until OnWake; read it through Toggle(), which looks the component up before then.
    engine::Ref<engine::ToggleBase> _toggle;
};

}  // namespace Menu
