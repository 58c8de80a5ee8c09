/*
 * Shows the world ranking as a list of reused rows. Enabling the tab clears the stored ranking,
 * turns the waiting tip on and sends a request; the reply turns the tip off and rebuilds the list.
 * Rows are hidden and refilled rather than destroyed, and new ones are copied just when the
 * ranking is longer than before. A separator object is slotted in among them for a player far down
 * the ranking.
 */
#include "game/arena/lobby/PVPWorldRankShow.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/utils/SceneUtils.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/widgets/PVPPlayerInfoLabel.h"

REGISTER_TYPE(PVPWorldRankLabel);
REGISTER_TYPE(PVPWorldRankShow);

void PVPWorldRankLabel::Reflect(engine::Type<PVPWorldRankLabel>& type) {
    type.Field("_nomalBG", &PVPWorldRankLabel::_nomalBG)
        .Field("_selfBG", &PVPWorldRankLabel::_selfBG)
        .Field("_playerInfo", &PVPWorldRankLabel::_playerInfo)
        .Field("_labelColors", &PVPWorldRankLabel::_labelColors)
        .Field("_nomalColor", &PVPWorldRankLabel::_nomalColor)
        .Field("_selfColor", &PVPWorldRankLabel::_selfColor);
}

void PVPWorldRankLabel::RefreshRankData(const PVPUser& user) {
    const bool self = CountryManager::Instance()->CheckPVPUserSelf(user.uid);
    // Odd ranks get the plain background and even ranks none, which stripes the list: rank 3 has
    // it, rank 4 does not. The player's own row has its own background whatever the rank.
    if (_nomalBG) _nomalBG->SetActive(!self && user.rank % 2 != 0);
    if (_selfBG) _selfBG->SetActive(self);
    if (_playerInfo) _playerInfo->RefreshPlayerInfo(user);
    for (const auto& label : _labelColors) {
        if (label) label->SetColor(self ? _selfColor : _nomalColor);
    }
}

void PVPWorldRankShow::Reflect(engine::Type<PVPWorldRankShow>& type) {
    type.Field("_pvpStartTimeTip", &PVPWorldRankShow::_pvpStartTimeTip)
        .Field("_worldRankLabel", &PVPWorldRankShow::_worldRankLabel)
        .Field("_worldRankBySelfLabel", &PVPWorldRankShow::_worldRankBySelfLabel)
        .Field("_rankContentParent", &PVPWorldRankShow::_rankContentParent)
        .Field("_waitRankTip", &PVPWorldRankShow::_waitRankTip)
        .Field("_selfInfoLabel", &PVPWorldRankShow::_selfInfoLabel);
}

void PVPWorldRankShow::OnWake() {
    PVPDataManager::Instance()->ChangePlayerCountyAC.Add(this, &PVPWorldRankShow::RefreshPlayer);
}

void PVPWorldRankShow::OnDestroy() {
    // The manager may be gone before the tab, so it is tested before unsubscribing.
    if (const auto arena = PVPDataManager::Instance()) arena->ChangePlayerCountyAC.RemoveAll(this);
}

void PVPWorldRankShow::OnEnable() {
    GetWorldRankPlayers();
}

void PVPWorldRankShow::GetWorldRankPlayers() {
    WorldRankPlayerList.clear();
    SetWaitRankData(true);
    InitData();
}

void PVPWorldRankShow::InitData() {
    PVPDataManager::Instance()->GetPVPRankList({this, &PVPWorldRankShow::OnRanking});
}

void PVPWorldRankShow::OnRanking(const std::vector<PVPUser>& users) {
    // A reply that arrives after the tab was hidden is dropped; OnEnable starts a new request
    // anyway.
    if (!Object().IsActiveInHierarchy()) return;
    WorldRankPlayerList = users;
    SetWaitRankData(false);
    RefreshWorldRanks();
}

void PVPWorldRankShow::SetWaitRankData(bool beWait) {
    if (_waitRankTip) _waitRankTip->SetActive(beWait);
}

void PVPWorldRankShow::HideWorldRanks() {
    // The template is hidden too, as it serves only to be copied.
    if (_worldRankLabel) _worldRankLabel->Object().SetActive(false);
    for (const auto& row : _worldRankLabelList) row->Object().SetActive(false);
    if (_worldRankBySelfLabel) _worldRankBySelfLabel->SetActive(false);
}

void PVPWorldRankShow::RefreshWorldRanks() {
    HideWorldRanks();
    if (!_worldRankLabel) return;
    engine::SceneObject* parent = _rankContentParent ? &_rankContentParent->Object() : nullptr;
    // Strictly greater: rank 100 still gets an unbroken list, rank 101 gets the separator.
    const bool separated = PVPDataManager::Instance()->GetPVPRank() > kSeparatedFromRank;
    int sibling = 0;
    for (size_t i = 0; i < WorldRankPlayerList.size(); ++i) {
        // Rows are kept in list order, so index i is either an existing row or the very next one
        // to add.
        if (i >= _worldRankLabelList.size()) {
            const auto row = engine::Instantiate(_worldRankLabel, parent);
            row->Object().SetActive(true);
            Utils::ResetLocal(row->Object());
            _worldRankLabelList.push_back(row);
        }
        const auto& row = _worldRankLabelList[i];
        // HideWorldRanks has switched off all earlier rows, and this brings back as many as the
        // ranking needs; surplus rows stay hidden.
        row->Object().SetActive(true);
        row->RefreshRankData(WorldRankPlayerList[i]);
        row->Object().SetSiblingIndex(sibling);
        // The separator takes a sibling place of its own after the last top row, so later rows
        // move down by one: row 49 sits at 49, the separator at 50, row 50 at 51. A ranking
        // shorter than 50 never reaches it.
        if (static_cast<int>(i) == kTopRows - 1 && separated && _worldRankBySelfLabel) {
            _worldRankBySelfLabel->SetActive(true);
            _worldRankBySelfLabel->SetSiblingIndex(++sibling);
        }
        ++sibling;
    }
    // Comes after the loop because the layout depends on the final sibling order and on which rows
    // are active.
    if (_rankContentParent) _rankContentParent->Reposition();
    if (!WorldRankPlayerList.empty()) SetWaitRankData(false);
    RefreshPlayer();
}

void PVPWorldRankShow::RefreshPlayer() {
    if (_selfInfoLabel) _selfInfoLabel->RefreshPlayerInfo(false);
}

void PVPWorldRankShow::RefreshStartTime() {
    if (!_pvpStartTimeTip) return;
    const auto left = PVPDataManager::Instance()->GetPVPEndTime();
    _pvpStartTimeTip->SetText(engine::Localization::Format("WorldPVPStartTimeTip", Utils::FormatTimeSpanByPVP(left)));
}
