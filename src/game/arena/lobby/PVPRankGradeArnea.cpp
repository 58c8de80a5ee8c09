/*
 * Requests the player's rank section when the tab is enabled and draws it as one list of rows: the
 * top players first, then a separator, then the others. The reply is kept in pvpRankSectionData,
 * which also tells OnFrame whether to show the waiting sign or to switch the column header while
 * scrolling. Rows are pooled and may hold another player's state, so a redraw hides them all and
 * then sets up those it needs.
 */
#include "game/arena/lobby/PVPRankGradeArnea.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/arena/widgets/PVPPlayerInfoLabel.h"
#include "game/arena/widgets/RowList.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(PVPGradeArneaPlayerLabel);
REGISTER_TYPE(PVPRankGradeArnea);

namespace {

// Stands in for a rank number, both for top players and until a section has arrived.
constexpr const char* kNoPlace = "——";

}  // namespace

void PVPGradeArneaPlayerLabel::Reflect(engine::Type<PVPGradeArneaPlayerLabel>& type) {
    type.Field("_bg", &PVPGradeArneaPlayerLabel::_bg)
        .Field("_selfBG", &PVPGradeArneaPlayerLabel::_selfBG)
        .Field("_rankLabel", &PVPGradeArneaPlayerLabel::_rankLabel)
        .Field("_playerInfoLabel", &PVPGradeArneaPlayerLabel::_playerInfoLabel)
        .Field("_playerWinTapGroup", &PVPGradeArneaPlayerLabel::_playerWinTapGroup)
        .Field("_playerWinTaps", &PVPGradeArneaPlayerLabel::_playerWinTaps)
        .Field("_playerWinTaps1", &PVPGradeArneaPlayerLabel::_playerWinTaps1)
        .Field("_playerWinTaps2", &PVPGradeArneaPlayerLabel::_playerWinTaps2)
        .Field("_playerScoreGroup", &PVPGradeArneaPlayerLabel::_playerScoreGroup)
        .Field("_playerScore", &PVPGradeArneaPlayerLabel::_playerScore)
        .Field("_nomalColor", &PVPGradeArneaPlayerLabel::_nomalColor)
        .Field("_selfColor", &PVPGradeArneaPlayerLabel::_selfColor)
        .Field("_colorUIlabel", &PVPGradeArneaPlayerLabel::_colorUIlabel);
}

void PVPGradeArneaPlayerLabel::Refresh(const PVPUser& user, bool beBG, bool beTop) {
    if (_rankLabel) _rankLabel->SetText(beTop ? kNoPlace : std::to_string(user.rank));
    if (_playerInfoLabel) _playerInfoLabel->RefreshPlayerInfo(user);
    // The player's own row gets its own background and text colour, whatever the striping says;
    // beBG only matters for other players.
    const bool self = CountryManager::Instance()->CheckPVPUserSelf(user.uid);
    if (_selfBG) _selfBG->SetActive(self);
    if (_bg) _bg->SetActive(beBG && !self);
    for (const auto& label : _colorUIlabel) {
        if (label) label->SetColor(self ? _selfColor : _nomalColor);
    }
    if (_playerWinTapGroup) _playerWinTapGroup->SetActive(beTop);
    if (_playerScoreGroup) _playerScoreGroup->SetActive(!beTop);
    // A reused row may still show slots from another player, so they are all cleared before the
    // early return below.
    for (const auto& slot : _playerWinTaps) {
        if (slot) slot->SetActive(false);
    }
    if (!beTop) {
        // The player's own score comes from the local data manager instead of the section, so it
        // can differ from the value in the received list.
        if (_playerScore)
            _playerScore->SetText(std::to_string(self ? PVPDataManager::Instance()->GetPVPScore() : user.score));
        return;
    }
    const auto show = [](const std::vector<engine::Ref<engine::SceneObject>>& list, size_t i, bool on) {
        // The three slot lists are filled in the scene and may be shorter than the series; missing
        // slots are skipped.
        if (i < list.size() && list[i]) list[i]->SetActive(on);
    };
    // Slots past the end of the series stay hidden. With one win and one loss, slot 0 shows the
    // win mark, slot 1 the loss mark, and slot 2 is off. A result that is neither shows the slot
    // with no mark.
    for (size_t i = 0; i < user.upgradeInfo.size(); ++i) {
        show(_playerWinTaps, i, true);
        show(_playerWinTaps1, i, user.upgradeInfo[i] == PVPUpgradeInfo::胜利);
        show(_playerWinTaps2, i, user.upgradeInfo[i] == PVPUpgradeInfo::失败);
    }
}

void PVPRankGradeArnea::Reflect(engine::Type<PVPRankGradeArnea>& type) {
    type.Field("_rankGradeArneaName", &PVPRankGradeArnea::_rankGradeArneaName)
        .Field("_rankGradeTexture", &PVPRankGradeArnea::_rankGradeTexture)
        .Field("_labelByPlayerTypeTF", &PVPRankGradeArnea::_labelByPlayerTypeTF)
        .Field("_labelByPlayerType1", &PVPRankGradeArnea::_labelByPlayerType1)
        .Field("_labelByPlayerType2", &PVPRankGradeArnea::_labelByPlayerType2)
        .Field("_playerRankLable", &PVPRankGradeArnea::_playerRankLable)
        .Field("_playerInfoLabel", &PVPRankGradeArnea::_playerInfoLabel)
        .Field("_waitPVPData", &PVPRankGradeArnea::_waitPVPData)
        .Field("_sectionLabelTF", &PVPRankGradeArnea::_sectionLabelTF)
        .Field("_userInfosContentUIGrid", &PVPRankGradeArnea::_userInfosContentUIGrid)
        .Field("arneaPlayerLabels", &PVPRankGradeArnea::arneaPlayerLabels);
}

void PVPRankGradeArnea::OnEnable() {
    // Dropping the old section makes OnFrame treat the tab as waiting again, and keeps Refresh()
    // from drawing outdated rows.
    pvpRankSectionData.reset();
    Hide();
    if (_playerInfoLabel) _playerInfoLabel->RefreshPlayerInfo(false);
    if (_playerRankLable) _playerRankLable->SetText(kNoPlace);
    const auto arena = PVPDataManager::Instance();
    const auto tables = CountryManager::Instance();
    const PVPGrade grade = arena->GetPVPGrade();
    if (_rankGradeArneaName) {
        _rankGradeArneaName->SetText(
            engine::Localization::Format("PVPRankGradeArneaTitle", tables->GetPVPGradeItemName(grade)));
    }
    if (_rankGradeTexture) _rankGradeTexture->SetMainTexture(tables->GetPVPGradeTexture(grade));
    if (_waitPVPData) _waitPVPData->SetActive(true);
    if (_labelByPlayerType1) _labelByPlayerType1->SetActive(true);
    if (_labelByPlayerType2) _labelByPlayerType2->SetActive(false);
    // The request goes last, so that a reply, however soon it comes, is not overwritten by the
    // waiting state set above.
    InitRankGrade();
}

void PVPRankGradeArnea::InitRankGrade() {
    PVPDataManager::Instance()->GetPVPRankSection({this, &PVPRankGradeArnea::OnSection});
}

void PVPRankGradeArnea::OnSection(const PVPRankSectionData& data) {
    // The reply may come after the tab was closed. It is dropped then, since the next OnEnable
    // asks again.
    if (!Object().IsActiveInHierarchy()) return;
    if (_waitPVPData) _waitPVPData->SetActive(false);
    pvpRankSectionData = data;
    Refresh(data);
}

// Does nothing until a section has arrived, so PVPReady can call it whenever the tab is selected.
void PVPRankGradeArnea::Refresh() {
    if (pvpRankSectionData) Refresh(*pvpRankSectionData);
}

void PVPRankGradeArnea::Hide() {
    for (const auto& row : arneaPlayerLabels) {
        if (row) row->Object().SetActive(false);
    }
    if (_sectionLabelTF) _sectionLabelTF->SetActive(false);
}

void PVPRankGradeArnea::Refresh(const PVPRankSectionData& data) {
    Hide();
    if (_playerInfoLabel) _playerInfoLabel->RefreshPlayerInfo(false);
    if (arneaPlayerLabels.empty()) return;
    const auto tables = CountryManager::Instance();
    // Fetches the pooled row at an index and shows it. Both groups share one numbering: top
    // players take 0 to top - 1, the others start at top.
    const auto row = [this](size_t index) {
        const auto label = PVPRows::Take(arneaPlayerLabels, index);
        label->Object().SetActive(true);
        return label;
    };
    const size_t top = data.rankTopList.size();
    for (size_t i = 0; i < top; ++i) {
        const PVPUser& user = data.rankTopList[i];
        row(i)->Refresh(user, i % 2 == 0, true);
        if (tables->CheckPVPUserSelf(user.uid) && _playerRankLable) _playerRankLable->SetText(kNoPlace);
    }
    const bool separated = top > 0 && !data.rankNormalList.empty() && _sectionLabelTF;
    // This takes the row at index top ahead of the loop below, which gets the same row again for
    // its first player.
    if (separated) {
        // The separator is a sibling of the rows and goes right before the first of the others.
        const auto firstOther = row(top);
        _sectionLabelTF->SetActive(true);
        // The separator moves to the end first, so that taking it out of its old place cannot
        // shift the target index. From [sep, A, B, C] with C as first other, this gives [A, B, C,
        // sep]; C is now at 2, and moving there yields [A, B, sep, C].
        _sectionLabelTF->SetSiblingIndex(_sectionLabelTF->Parent()->ChildCount() - 1);
        _sectionLabelTF->SetSiblingIndex(firstOther->Object().SiblingIndex());
    }
    if (_labelByPlayerType1) _labelByPlayerType1->SetActive(separated);
    if (_labelByPlayerType2) _labelByPlayerType2->SetActive(!separated);
    for (size_t j = 0; j < data.rankNormalList.size(); ++j) {
        const PVPUser& user = data.rankNormalList[j];
        // Counting on from the top group keeps the stripes alternating: after 3 top rows the first
        // other row has k = 3 and no stripe.
        const size_t k = top + j;
        row(k)->Refresh(user, k % 2 == 0, false);
        // If the player is in neither list, the label keeps its earlier text.
        if (tables->CheckPVPUserSelf(user.uid) && _playerRankLable)
            _playerRankLable->SetText(std::to_string(user.rank));
    }
    if (_userInfosContentUIGrid) _userInfosContentUIGrid->Reposition();
}

bool PVPRankGradeArnea::IsMatching() const {
    const auto panels = PanelControl::Instance();
    return panels && panels->_pvpReady && panels->_pvpReady->IsMatching();
}

void PVPRankGradeArnea::OnFrame() {
    if (!pvpRankSectionData) {
        // While a match is being started the lobby shows its own sign, so the waiting sign gives
        // way to it.
        if (_waitPVPData) _waitPVPData->SetActive(!IsMatching());
        return;
    }
    // Without top players there is nothing to scroll past, and the header chosen by Refresh
    // stands.
    if (pvpRankSectionData->rankTopList.empty() || !_sectionLabelTF || !_labelByPlayerTypeTF) return;
    // The header follows the list: once the separator has scrolled above the header line, the lower header shows.
    const bool above = _sectionLabelTF->Position().y > _labelByPlayerTypeTF->Position().y;
    if (_labelByPlayerType1) _labelByPlayerType1->SetActive(!above);
    if (_labelByPlayerType2) _labelByPlayerType2->SetActive(above);
}
