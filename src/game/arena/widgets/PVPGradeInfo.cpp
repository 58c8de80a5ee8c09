/*
 * Fills one line of the grade list from a grade group's configuration, writing the name, badge and
 * score to two widgets each. The line is marked by comparing the group's index with the index that
 * the player's present grade maps to. Each widget reference may be unset and is checked before
 * use.
 */
#include "game/arena/widgets/PVPGradeInfo.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/arena/PVPDataManager.h"

REGISTER_TYPE(PVPGradeInfo);

void PVPGradeInfo::Reflect(engine::Type<PVPGradeInfo>& type) {
    type.Field("_gradeName1", &PVPGradeInfo::_gradeName1)
        .Field("_gradeName2", &PVPGradeInfo::_gradeName2)
        .Field("_gradeTexture1", &PVPGradeInfo::_gradeTexture1)
        .Field("_gradeTexture2", &PVPGradeInfo::_gradeTexture2)
        .Field("_curGrade", &PVPGradeInfo::_curGrade)
        .Field("_nomalGrade", &PVPGradeInfo::_nomalGrade)
        .Field("_gradeUpNeedNum", &PVPGradeInfo::_gradeUpNeedNum)
        .Field("_gradeUpNeedNum1", &PVPGradeInfo::_gradeUpNeedNum1);
}

void PVPGradeInfo::Refresh(const CountryManager::PVPRankGradeInfoConfig& data) {
    const int current = CountryManager::Instance()->GetPVPGradeIndex(PVPDataManager::Instance()->GetPVPGrade());
    const std::string name = data.GradeName();
    for (const auto& label : {_gradeName1, _gradeName2}) {
        if (label) label->SetText(name);
    }
    for (const auto& texture : {_gradeTexture1, _gradeTexture2}) {
        if (texture) texture->SetMainTexture(data._gradeTexture);
    }
    const bool isCurrent = data._gradeIndex == current;
    if (_curGrade) _curGrade->SetActive(isCurrent);
    if (_nomalGrade) _nomalGrade->SetActive(!isCurrent);
    // Only the score text needs the ranges. Without them both score labels keep their former text,
    // while the name, badge and marking are already up to date.
    if (data._gradeRangeList.empty()) return;
    // The first range supplies the number for the whole group, so the order of _gradeRangeList
    // matters. The cast cuts a fraction off and does not round.
    const std::string top = std::to_string(static_cast<int>(data._gradeRangeList.front()._grade));
    for (const auto& label : {_gradeUpNeedNum, _gradeUpNeedNum1}) {
        if (label) label->SetText(top);
    }
}
