// The widgets that mark an opponent on the HUD.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/arena/CountryManager.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPKillerArrow.h"
#include "game/arena/match/PVPKillerBlood.h"
#include "game/arena/match/PVPKillerName.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(PVPKillerHP);
REGISTER_TYPE(PVPKillerBlood);
REGISTER_TYPE(PVPKillerName);
REGISTER_TYPE(PVPKillerArrow);

namespace PVPMarkers {

// The head's world position goes through the main camera to screen pixels, then through the HUD
// camera back to a world position on the HUD. An opponent without a head is marked at its own
// origin, and with either camera absent the widget stays where it was.
void PlaceOverHead(engine::SceneObject& widget, const PVPKiller& killer) {
    const auto view = engine::Camera::Main();
    const auto panels = PanelControl::Instance();
    const engine::Ref<engine::Camera> hud = panels ? panels->_uiCamera.Get() : nullptr;
    if (!view || !hud) return;
    const auto head = killer.HeadTra();
    const engine::Vector3 onScreen = view->WorldToScreenPoint(head ? head->Position() : killer.Object().Position());
    // The z of 1 is a depth in front of the HUD camera, needed only for the conversion; the widget
    // itself is laid flat at z 0.
    const engine::Vector3 onHud = hud->ScreenToWorldPoint({onScreen.x, onScreen.y, 1});
    widget.SetPosition({onHud.x, onHud.y, 0});
}

}  // namespace PVPMarkers

void PVPKillerBlood::Reflect(engine::Type<PVPKillerBlood>& type) {
    type.Field("_blood", &PVPKillerBlood::_blood)
        .Field("_damage", &PVPKillerBlood::_damage)
        .Field("_headShot", &PVPKillerBlood::_headShot)
        .Field("_damageNumAni", &PVPKillerBlood::_damageNumAni)
        .Field("_headNumAni", &PVPKillerBlood::_headNumAni);
    type.Method("HideChild", &PVPKillerBlood::HideChild);
}

// Each hit restarts the whole display, so pk must not be null and a quick second hit overwrites
// the first number instead of queueing behind it.
void PVPKillerBlood::Show(PVPKiller* pk, int damage, bool head) {
    // Switching off and on again makes each object enter its enabled state anew, even when it is
    // still showing from the hit before.
    for (const auto& animation : {_damageNumAni, _headNumAni}) {
        if (!animation) continue;
        animation->SetActive(false);
        animation->SetActive(true);
    }
    Object().SetActive(true);
    if (_damage) {
        _damage->Object().SetActive(true);
        _damage->SetText(std::to_string(damage));
    }
    _pvpKiller = pk;
    hpPercent = pk->HpPercent();
    if (_headShot) _headShot->SetActive(head);
    // Drops the HideChild still pending from an earlier hit; left in place, it would blank the new
    // number too soon.
    CancelCalls();
    CallLater(kDamageSeconds, "HideChild");
    dt = kShowSeconds;
}

// Takes away only the number and the headshot mark; the bar stays until dt runs out in OnFrame.
void PVPKillerBlood::HideChild() {
    if (_damage) _damage->Object().SetActive(false);
    if (_headShot) _headShot->SetActive(false);
}

void PVPKillerBlood::Hide() {
    Object().SetActive(false);
}

void PVPKillerBlood::Reset() {
    // The fill survives between shows and easing starts from it, so a bar left low would otherwise
    // climb on the next hit.
    if (_blood) _blood->SetFillAmount(1);
    Hide();
}

void PVPKillerBlood::OnFrame() {
    if (!_pvpKiller) return;
    dt -= engine::Time::Delta();
    if (!_pvpKiller->Object().IsActiveInHierarchy() || dt < 0) return Hide();
    // Closes half the remaining gap each frame: from 1 towards 0.4 the bar goes 0.7, 0.55, 0.475.
    // The step does not depend on the frame time.
    if (_blood) _blood->SetFillAmount(_blood->FillAmount() + (hpPercent - _blood->FillAmount()) * 0.5f);
    PVPMarkers::PlaceOverHead(Object(), *_pvpKiller);
}

void PVPKillerName::Reflect(engine::Type<PVPKillerName>& type) {
    type.Field("_country", &PVPKillerName::_country).Field("_name", &PVPKillerName::_name);
}

void PVPKillerName::Show(PVPKiller* pk) {
    Object().SetActive(true);
    _pvpKiller = pk;
    if (_name) _name->SetText(pk->KillerInfo().nickname);
    if (const auto tables = CountryManager::Instance(); tables && _country) {
        _country->SetMainTexture(tables->GetCountryFlag(pk->KillerInfo().country));
    }
    dt = kShowSeconds;
}

void PVPKillerName::OnFrame() {
    if (!_pvpKiller) return;
    dt -= engine::Time::Delta();
    if (!_pvpKiller->Object().IsActiveInHierarchy() || dt < 0) return Hide();
    PVPMarkers::PlaceOverHead(Object(), *_pvpKiller);
}

void PVPKillerArrow::Reflect(engine::Type<PVPKillerArrow>& type) {
    type.Field("dis", &PVPKillerArrow::dis);
}

void PVPKillerArrow::Show(PVPKiller* pk) {
    Object().SetActive(true);
    _pvpKiller = pk;
    // The centre is taken once per Show, so a change of screen size counts only from the next
    // Show.
    origin = engine::Screen::Size() * 0.5f;
    arrow = Object().ChildCount() > 0 ? engine::Ref<engine::SceneObject>(&Object().Child(0)) : nullptr;
}

void PVPKillerArrow::OnFrame() {
    if (!_pvpKiller) return;
    if (_pvpKiller->dead || !_pvpKiller->Object().IsActiveInHierarchy()) return Hide();
    const auto view = engine::Camera::Main();
    if (!view || !arrow) return;
    const engine::Vector3 p = view->WorldToScreenPoint(_pvpKiller->Object().Position());
    // A point behind the camera has no usable screen position, so the arrow takes a fixed place to
    // the right of the centre, turned by 180 degrees.
    if (p.z <= 0) {
        arrow->SetLocalRotation(engine::Quaternion(glm::radians(engine::Vector3(0, 0, 180))));
        Object().SetLocalPosition({dis, 0, p.z});
        return;
    }
    const float d = glm::distance(origin, engine::Vector2(p.x, p.y));
    if (d <= dis) {
        // Only the child is hidden. This object stays active, so OnFrame keeps running and can
        // bring the arrow back.
        arrow->SetActive(false);
        return;
    }
    arrow->SetActive(true);
    // acos covers only 0 to 180 degrees, so s adds the upper or lower half. For a target 300 right
    // of and 400 above the centre, d is 500, a about 53 and the arrow turns to about 233; with dis
    // at 200 it sits near (120, 160). The clamp keeps rounding from pushing the ratio past 1,
    // where acos gives no number.
    const float a = glm::degrees(std::acos(std::clamp((p.x - origin.x) / d, -1.0f, 1.0f)));
    const float s = p.y - origin.y > 0 ? 1.0f : -1.0f;
    arrow->SetLocalRotation(engine::Quaternion(glm::radians(engine::Vector3(0, 0, s * a + 180))));
    const float r = a * 3.14f / 180;
    Object().SetLocalPosition({dis * std::cos(r), s * dis * std::sin(r), 1});
}
