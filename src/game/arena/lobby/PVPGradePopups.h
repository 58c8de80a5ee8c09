#pragma once

#include <vector>

#include "game/arena/PVPGrade.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Grid;
class Label;
class TextureWidget;
}  // namespace engine
class PVPGradeInfo;

namespace Menu {

/// Tells the player, as the lobby opens, that the grade rose or fell since the last visit.
class PVPGradeChangePopup : public PopupWindow {
public:
    static void Reflect(engine::Type<PVPGradeChangePopup>& type);

    void Show(PVPGrade curGrade, PVPGrade lastGrade);
    void Refresh(PVPGrade curGrade, PVPGrade lastGrade);

private:
    engine::Ref<engine::TextureWidget> _gradeTexture;
    engine::Ref<engine::Label> _gradeName;
    engine::Ref<engine::Label> _gradeChangeTipLabel;
    engine::Ref<engine::SceneObject> _gradeUp;
    engine::Ref<engine::SceneObject> _gradeDown;
};

/// Every grade group of the arena, the player's own marked.
class PVPGradeInfoPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<PVPGradeInfoPopup>& type);

    void Show();
    void RefreshGradeList();

private:
    engine::Ref<engine::Grid> _gradeInfoGrid;
    std::vector<engine::Ref<PVPGradeInfo>> pvpGradeInfos;
};

}  // namespace Menu
