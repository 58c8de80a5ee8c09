/*
 * Declares the reward tab, the row it is made of and the popup for a reward already paid. The tab
 * owns the rows and the last ranking received; it hands each row its table entry and, for the
 * leading ones, a player. Rows and popup hold the reward by value, so they don't depend on the
 * table afterwards.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPUser.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine
class PVPPlayerInfoLabel;
class WeaponShowContent;

/// One band of the season's reward table, with the player who holds its place now beside the first three.
class PVPRewardInfoLabel : public engine::Component {
public:
    static void Reflect(engine::Type<PVPRewardInfoLabel>& type);

    // Keeps a copy of the band for OnClickToWeapon as well as showing it.
    void RefreshRewardInfo(const CountryManager::RankRewardData& data);
    /// None hides the player.
    void RefreshPlayer(const PVPUser* pvpUser);
    // Leaves the lobby for the arsenal, with the band's weapon selected.
    void OnClickToWeapon();

private:
    engine::Ref<engine::Label> _rankNum;
    engine::Ref<engine::SceneObject> _rewardDiamonds;
    engine::Ref<engine::Label> _rewardDiamondsNum;
    engine::Ref<engine::SceneObject> _rewardCoins;
    engine::Ref<engine::Label> _rewardCoinsNum;
    engine::Ref<PVPPlayerInfoLabel> _playerInfo;
    engine::Ref<engine::SceneObject> _playerInfoShow;
    engine::Ref<WeaponShowContent> _weaponShowContent;
    // Empty until the first RefreshRewardInfo.
    std::optional<CountryManager::RankRewardData> _rewardData;
};

/// The lobby's reward tab: what each band of world ranks earns when the season ends.
class PVPRewardContent : public engine::Component {
public:
    // Rows from this index on never show a player, however long the ranking is.
    static constexpr size_t kRowsWithPlayers = 3;

    static void Reflect(engine::Type<PVPRewardContent>& type);

    void InitRewardDataLabels();
    // Empties the stored ranking and requests a new one; the rows change when the reply arrives.
    void GetWorldRankPlayers();
    void RefreshRewardDatas();
    void RefreshPlayer();
    void RefreshStartTime();

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnFrame() override { RefreshStartTime(); }

private:
    // Puts a row at its index below the start position of its kind.
    void Place(PVPRewardInfoLabel& row, size_t i, bool byWeapon) const;

    engine::Ref<engine::Label> _pvpStartTimeTip;
    engine::Ref<engine::SceneObject> _rewardContentParent;
    engine::Ref<PVPRewardInfoLabel> _rewardInfoLabelByWeapon;
    engine::Ref<PVPRewardInfoLabel> _rewardInfoLabelByNomal;
    engine::Ref<PVPPlayerInfoLabel> _selfInfoLabel;
    engine::Vector3 _initRankItemLocalPos{};
    engine::Vector2 _rewardInfoLabelByWeaponSize{};
    // Added to the common start position for rows without a weapon.
    engine::Vector3 _initRankItemNomalOffest{};
    engine::Vector2 _rewardInfoLabelByNomalSize{};
    std::vector<engine::Ref<PVPRewardInfoLabel>> _rewardInfoLabelList;
    // Rows receive pointers into this list, valid just for the length of the RefreshPlayer call.
    std::vector<PVPUser> WorldRankPlayerList;
};

namespace Menu {

/// Shows the reward that the lobby has just paid for last season's world rank.
class PVPWorldRankRewardPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<PVPWorldRankRewardPopup>& type);

    using PopupWindow::Show;
    void Show(const CountryManager::RankRewardData& datas);
    // Replaces the data without redrawing; Refresh has to follow for it to show.
    void SetRewardData(const CountryManager::RankRewardData& data) { _rewardData = data; }
    void Refresh();

private:
    engine::Ref<engine::Label> _rewardTip;
    engine::Ref<engine::Grid> _rewardUIGrid;
    engine::Ref<engine::SceneObject> _rewardHard;
    engine::Ref<engine::Label> _rewardHardAmount;
    engine::Ref<engine::SceneObject> _rewardSoft;
    engine::Ref<engine::Label> _rewardSoftAmount;
    CountryManager::RankRewardData _rewardData;
};

}  // namespace Menu
