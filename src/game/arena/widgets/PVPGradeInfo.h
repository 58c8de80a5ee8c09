#pragma once

#include "engine/scene/Component.h"
#include "game/arena/CountryManager.h"

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

/// One line of the grade list: a grade group's name, badge and top score, marked when the player stands in it.
class PVPGradeInfo : public engine::Component {
public:
    static void Reflect(engine::Type<PVPGradeInfo>& type);
    void Refresh(const CountryManager::PVPRankGradeInfoConfig& data);

private:
    engine::Ref<engine::Label> _gradeName1;
    engine::Ref<engine::Label> _gradeName2;
    engine::Ref<engine::TextureWidget> _gradeTexture1;
    engine::Ref<engine::TextureWidget> _gradeTexture2;
    engine::Ref<engine::SceneObject> _curGrade;
    engine::Ref<engine::SceneObject> _nomalGrade;
    engine::Ref<engine::Label> _gradeUpNeedNum;
    engine::Ref<engine::Label> _gradeUpNeedNum1;
};
