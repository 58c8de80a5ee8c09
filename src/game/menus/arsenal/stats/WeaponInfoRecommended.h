/*
 * Declares the list of mission demands, which implements the hooks ShowMissionKind and FillRows
 * and keeps the scene objects and labels they switch.
 */
#pragma once

#include <string>

#include "game/menus/arsenal/stats/WeaponRecommendation.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// The selected mission's demands on tier, category and stats, unmet ones first.
class WeaponInfoRecommended : public WeaponRecommendation {
public:
    static void Reflect(engine::Type<WeaponInfoRecommended>& type);

protected:
    void OnWake() override;

private:
    // Falls back to this object when _paramsRoot is not set, so the rows may also be direct
    // children of the component's own object.
    engine::SceneObject& Rows() const { return _paramsRoot ? *_paramsRoot : Object(); }
    void ShowMissionKind() override;
    bool FillRows(WeaponData& weapon, LevelData& level, const std::optional<WeaponParams>& upgraded) override;
    void ArrangeRows();

    engine::Ref<engine::SceneObject> _paramsRoot;
    engine::Ref<engine::SceneObject> _normalMissionObject, _repetitionMissionObject, _specialMissionObject,
        _dailyMissionObject;
    engine::Ref<engine::TextFace> _recommendedLabel;
    std::string _recommendedText, _requiredText;
};

}  // namespace Menu
