#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Menu {

/// The tab of one upgradable part.
class UpgradePartName : public engine::Component {
public:
    static void Reflect(engine::Type<UpgradePartName>& type);

    const std::string& PartName() const { return _partName; }
    /// Marks the best part to upgrade.
    engine::Ref<engine::SceneObject> Recommended() const { return _recommended; }
    /// Marks a part whose upgrade has been delivered.
    engine::Ref<engine::SceneObject> OrderReady() const { return _orderReady; }
    void SetBeSelect(bool selected);

private:
    std::string _partName;
    engine::Ref<engine::SceneObject> _label, _labelSelect, _select, _recommended, _orderReady;
};

}  // namespace Menu
