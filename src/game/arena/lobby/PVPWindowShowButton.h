#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace Menu {

/// The lobby's three tabs.
NAMED_ENUM(PVPWindowShowType, 竞技场 = 0, 全球排行榜 = 1, 奖励 = 2);

/// One tab button of the lobby: it names its tab, and shows whether it is the selected one.
class PVPWindowShowButton : public engine::Component {
public:
    static void Reflect(engine::Type<PVPWindowShowButton>& type);

    PVPWindowShowType ShowType() const { return _showType; }
    void SetClickAction(engine::Callback<PVPWindowShowType> action) { _clickAction = std::move(action); }
    void SetBeSelect(bool selected);
    void OnClickToSelectShowType();

private:
    engine::Ref<engine::SceneObject> _selectShow;
    engine::Ref<engine::SceneObject> _noSelectShow;
    PVPWindowShowType _showType = PVPWindowShowType::竞技场;
    engine::Callback<PVPWindowShowType> _clickAction;
};

}  // namespace Menu
