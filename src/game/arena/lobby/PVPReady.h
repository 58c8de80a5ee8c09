#pragma once

#include "engine/scene/Routine.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/PopupWindow.h"

class WeaponDownloadStatus;

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

namespace Menu {

/// The arena's lobby: the player's arena card, and the button that starts a match.
class PVPReady : public PopupWindow {
public:
    static void Reflect(engine::Type<PVPReady>& type);

    using PopupWindow::Show;

    bool IsMatching() const;
    /// Takes the matching overlay away, when a match could not be made.
    void HideMatching();
    /// A score upload succeeded while the lobby stands open.
    void UpdateScoreCallBack();
    void UpdatePlayerInfo();

    void OnClickToMatch();
    void OnClickToWeaponUpgrade();

    /// The damage text of the card: orange while the weapon can still be upgraded.
    static std::string FormatDamage(float upgraded, float maxed);
    /// What a match of the selected region costs in arena energy.
    static int MatchEnergyCost();

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Routine StartMatch();
    engine::Routine EnterControl();
    void OnWeaponChanged(const UserSelf::Profile::Weapon& oldWeapon, const UserSelf::Profile::Weapon& newWeapon);

    engine::Ref<engine::Label> _pvpLevel;
    engine::Ref<engine::TextureWidget> _pvpLevelTexture;
    engine::Ref<engine::TextureWidget> _playerNation;
    engine::Ref<engine::Label> _nationName;
    engine::Ref<engine::Label> _playerWeaponDamage;
    engine::Ref<engine::TextureWidget> _playerWeaponTexture;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;
    engine::Ref<engine::SceneObject> _pvpMatch;
};

}  // namespace Menu
