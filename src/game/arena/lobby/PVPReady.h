#pragma once

#include "engine/scene/Routine.h"
#include "game/arena/lobby/PVPWindowShowButton.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/PopupWindow.h"

class PVPRankGradeArnea;
class PVPRewardContent;
class PVPWorldRankShow;
class WeaponDownloadStatus;

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

namespace Menu {

class Window;
class WindowManager;

/// The arena's lobby: the player's arena card, three tabs (the grade, the world ranking and the season's rewards) and
/// the button that starts a match. Opening it pays what the arena owes the player, one popup after the other.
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
    void SetShowWindow(PVPWindowShowType type);
    PVPWindowShowType SelectedWindow() const { return _selectWindowShowType; }

    void OnClickToMatch();
    void OnClickToWeaponUpgrade();
    void OnClickToCountryFlag();
    void OnClickToGradeInfo();
    void OnClickToLevelInfo();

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
    /// Resumes while the popup stands open.
    static engine::Routine WaitWhileShown(engine::Ref<engine::SceneObject> popup);
    engine::Routine PayWorldRankReward();

    engine::Ref<WindowManager> _contentWindowManager;
    engine::Ref<Window> _arneaWindow;
    engine::Ref<Window> _rankWindow;
    engine::Ref<Window> _rewardWindow;
    std::vector<engine::Ref<PVPWindowShowButton>> _windowShowBtns;
    engine::Ref<PVPRankGradeArnea> _pvpRankGradeArnea;
    engine::Ref<PVPWorldRankShow> _pvpWorldRankShow;
    engine::Ref<PVPRewardContent> _pvpRewardContent;
    engine::Ref<engine::Label> _pvpLevel;
    engine::Ref<engine::TextureWidget> _pvpLevelTexture;
    engine::Ref<engine::TextureWidget> _playerNation;
    engine::Ref<engine::Label> _nationName;
    engine::Ref<engine::Label> _playerWeaponDamage;
    engine::Ref<engine::TextureWidget> _playerWeaponTexture;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;
    engine::Ref<engine::SceneObject> _pvpMatch;
    PVPWindowShowType _selectWindowShowType = PVPWindowShowType::竞技场;
};

}  // namespace Menu
