/*
 * Keeps floating tips in two lists, `_showList` for those handed out and `_tipList` for those
 * ready for use again. `Raise` takes a waiting panel, or clones the template when there is none,
 * and sends it from the origin to `_endPos`. `OnFrame` moves panels whose object has gone inactive
 * back to the waiting list.
 */
#include "game/ui/bars/TipsManager.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Motion.h"
#include "game/ui/bars/TipsPanel.h"

namespace {

constexpr float TipRiseSeconds = 2;

}  // namespace

REGISTER_TYPE(TipsManager);

void TipsManager::Reflect(engine::Type<TipsManager>& type) {
    type.Field("_tipPanel", &TipsManager::_tipPanel).Field("_endPos", &TipsManager::_endPos);
    type.Method("ShowTips", &TipsManager::Raise);
}

void TipsManager::ShowTips(const std::string& tip) {
    if (_instance) _instance->Raise(tip);
}

void TipsManager::OnFrame() {
    // Walks backwards, so an erase shifts only entries that have been visited already.
    for (auto shown = _showList.end(); shown != _showList.begin();) {
        if ((*--shown)->Object().IsActiveSelf()) continue;
        _tipList.push_back(*shown);
        shown = _showList.erase(shown);
    }
}

void TipsManager::Raise(const std::string& tip) {
    const engine::Ref<TipsPanel> panel = _showList.emplace_back(TakePanel());
    panel->SetText(tip);
    engine::SceneObject& object = panel->Object();
    object.SetLocalPose(engine::Vector3(0), {}, engine::Vector3(1));
    object.SetActive(true);
    // Any motion left from the panel's last use must end before the new one starts.
    engine::Motion::Kill(object);
    engine::Motion::MoveLocal(object, _endPos, TipRiseSeconds).InRealTime();
}

engine::Ref<TipsPanel> TipsManager::TakePanel() {
    if (_tipList.empty()) return engine::Instantiate(_tipPanel, _tipPanel->Object().Parent());
    const engine::Ref<TipsPanel> panel = _tipList.front();
    _tipList.erase(_tipList.begin());
    return panel;
}
