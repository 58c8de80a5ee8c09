#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class TextFace;
}

class LevelData;
class WeaponData;

namespace Menu {

/// Compares the equipped weapon with what the selected mission asks for, unmet demands first.
class WeaponInfoRecommended : public engine::Component {
public:
    static void Reflect(engine::Type<WeaponInfoRecommended>& type);

    /// The part whose next upgrade is previewed, or empty.
    const std::string& SelectedUpgradePartName() const { return _selectedUpgradePartName; }
    void SetSelectedUpgradePartName(const std::string& partName);

protected:
    void OnWake() override;
    void OnEnable() override { UpdateUI(); }

private:
    engine::SceneObject& Rows() const { return _paramsRoot ? *_paramsRoot : Object(); }
    void UpdateUI();
    void UpdateBadges();
    void FillRows(WeaponData& weapon, LevelData& level);
    void ArrangeRows();

    engine::Ref<engine::SceneObject> _hideWhenEmpty, _paramsRoot;
    engine::Ref<engine::SceneObject> _normalMissionObject, _repetitionMissionObject, _specialMissionObject,
        _dailyMissionObject;
    engine::Ref<engine::TextFace> _recommendedLabel;
    std::string _recommendedText, _requiredText;
    std::string _selectedUpgradePartName;
};

}  // namespace Menu
