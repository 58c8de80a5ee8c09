#pragma once

#include <string>
#include <vector>

#include "game/content/weapons/WeaponParams.h"
#include "game/ui/windows/ComponentOn.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class ButtonBase;
class TextFace;
}  // namespace engine

class LevelData;
class WeaponData;

namespace Menu {

class DialogPopup;
class Missions;

/// Opens in place of a mission that the equipped weapon is not up to, and offers the ways out.
class WeaponInfoRecommendedPopup : public PopupWindow {
public:
    using Weapon = engine::Ref<WeaponData>;

    static void Reflect(engine::Type<WeaponInfoRecommendedPopup>& type);

    /// Lets `owner` take over when the player starts anyway, by answering false. They are asked in the order added.
    void AddOnPressedStartAnywayCallback(const engine::Entity* owner, std::function<bool()> allows);
    void RemoveOnPressedStartAnywayCallback(const engine::Entity* owner);

    /// Not even when it is fully upgraded.
    static bool WeaponNotEnough();
    static bool WeaponCategoryRequired();
    /// While the category is wrong: the strongest owned weapon that would do as it is.
    static Weapon WeaponCategoryRequiredHasWeapon();
    /// The strongest owned weapon of an allowed category that upgrades could make good enough.
    static Weapon WeaponDataHightHasWeapon();
    static bool CheckAllParamIsEnough(const WeaponParams& stats, const WeaponParams& targets);

    void OnEquipWeapon();
    void OnPressedStartAnyway();
    void SendUpgradeEvent();
    void SendArsenalEvent();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    struct Buttons {
        bool upgrades = false, arsenal = false, arsenalLeft = false, equip = false;
    };

    struct StartVeto {
        engine::Ref<const engine::Entity> owner;
        std::function<bool()> allows;
    };

    void UpdateUI();
    Buttons ChooseButtons(bool required) const;
    void ShowOneLine(bool required);
    engine::Routine ExplainFirst();

    engine::Ref<engine::SceneObject> _upgradesButton, _arsenalButton, _arsenalButtonLeft, _equipButton,
        _startMissionButton;
    engine::Ref<engine::TextFace> _equipButtonLabel, _labelDescription;
    engine::Ref<DialogPopup> _dialogPopup;
    std::string _dialogPopupText;
    engine::Ref<engine::SceneObject> _popupRoot, _buttonsRoot, _spriteWarning, _spriteError;
    bool _required = false;
    bool _isOneLine = false;
    ComponentOn<Missions> _missions;
    engine::Ref<engine::ButtonBase> _updateBoxCol;

    Weapon _suggestedWeapon;
    std::vector<StartVeto> _startVetoes;
};

}  // namespace Menu
