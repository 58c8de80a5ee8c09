/*
 * Fills two popups from the grade tables of CountryManager. One compares the current grade with
 * the last one seen and shows the matching sign and tip; the other lays out a row for each
 * configured grade group. Both open the base window first and fill in their content straight
 * afterwards.
 */
#include "game/arena/lobby/PVPGradePopups.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/arena/CountryManager.h"
#include "game/arena/widgets/PVPGradeInfo.h"
#include "game/arena/widgets/RowList.h"

REGISTER_TYPE(Menu::PVPGradeChangePopup);
REGISTER_TYPE(Menu::PVPGradeInfoPopup);

namespace Menu {

void PVPGradeChangePopup::Reflect(engine::Type<PVPGradeChangePopup>& type) {
    type.Base<PopupWindow>()
        .Field("_gradeTexture", &PVPGradeChangePopup::_gradeTexture)
        .Field("_gradeName", &PVPGradeChangePopup::_gradeName)
        .Field("_gradeChangeTipLabel", &PVPGradeChangePopup::_gradeChangeTipLabel)
        .Field("_gradeUp", &PVPGradeChangePopup::_gradeUp)
        .Field("_gradeDown", &PVPGradeChangePopup::_gradeDown);
}

void PVPGradeChangePopup::Show(PVPGrade curGrade, PVPGrade lastGrade) {
    PopupWindow::Show();
    Refresh(curGrade, lastGrade);
}

void PVPGradeChangePopup::Refresh(PVPGrade curGrade, PVPGrade lastGrade) {
    // At most one of the two is true. With equal grades both signs are hidden and the tip keeps
    // its earlier text, though picture and name are still set.
    const bool up = lastGrade < curGrade, down = curGrade < lastGrade;
    if (_gradeUp) _gradeUp->SetActive(up);
    if (_gradeDown) _gradeDown->SetActive(down);
    const auto tables = CountryManager::Instance();
    // The name is that of the grade reached, also in the tip for a fall.
    const std::string name = tables->GetPVPGradeItemName(curGrade);
    if (_gradeTexture) _gradeTexture->SetMainTexture(tables->GetPVPGradeTexture(curGrade));
    if (_gradeName) _gradeName->SetText(name);
    if ((up || down) && _gradeChangeTipLabel) {
        _gradeChangeTipLabel->SetText(engine::Localization::Format(up ? "PVPGradeUpTip" : "PVPGradeDownTip", name));
    }
}

void PVPGradeInfoPopup::Reflect(engine::Type<PVPGradeInfoPopup>& type) {
    type.Base<PopupWindow>()
        .Field("_gradeInfoGrid", &PVPGradeInfoPopup::_gradeInfoGrid)
        .Field("pvpGradeInfos", &PVPGradeInfoPopup::pvpGradeInfos);
}

void PVPGradeInfoPopup::Show() {
    PopupWindow::Show();
    RefreshGradeList();
}

void PVPGradeInfoPopup::RefreshGradeList() {
    if (pvpGradeInfos.empty()) return;
    const auto& rows = CountryManager::Instance()->pvpRankGradeInfoConfigList;
    engine::SceneObject* grid = _gradeInfoGrid ? &_gradeInfoGrid->Object() : nullptr;
    // Row i shows configuration entry i. Entries of pvpGradeInfos beyond the configured count are
    // left as they stand.
    for (size_t i = 0; i < rows.size(); ++i) PVPRows::Take(pvpGradeInfos, i, grid)->Refresh(rows[i]);
    // The grid is laid out once, after the last row is in place.
    if (_gradeInfoGrid) _gradeInfoGrid->Reposition();
}

}  // namespace Menu
