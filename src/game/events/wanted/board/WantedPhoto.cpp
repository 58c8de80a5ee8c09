/*
 * Draws one target of the wanted board from the target's data, the ready flag and the state of the
 * WantedControl. UpdateUI redraws the photo on enable and whenever readiness is set, and starts
 * the clock that OnFrame then moves until the investigation ends. Selecting the photo colours its
 * border and takes back the news of its finished investigation, both on screen and in the control.
 */
#include "game/events/wanted/board/WantedPhoto.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedTargetData.h"
#include "game/events/wanted/board/WantedCard.h"

namespace Menu {

REGISTER_TYPE(WantedPhoto);

void WantedPhoto::Reflect(engine::Type<WantedPhoto>& type) {
    using Self = WantedPhoto;
    type.Field("_targetData", &Self::_targetData)
        .Field("_photo", &Self::_photo)
        .Field("_photoEliminated", &Self::_photoEliminated)
        .Field("_eliminatedGroup", &Self::_eliminatedGroup)
        .Field("_border", &Self::_border)
        .Field("_borderSelectedColor", &Self::_borderSelectedColor)
        .Field("_investigationClock", &Self::_investigationClock)
        .Field("_bossLabel", &Self::_bossLabel)
        .Field("_hasNewInfo", &Self::_hasNewInfo)
        .Field("_eliminatedTweens", &Self::_eliminatedTweens);
}

void WantedPhoto::OnWake() {
    // Without a parent object the card reference stays null, so users of Card() have to allow for
    // that.
    if (const auto parent = Object().Parent()) _parentCard = parent->GetComponent<WantedCard>();
}

void WantedPhoto::OnEnable() {
    UpdateUI();
}

void WantedPhoto::OnDisable() {
    // This only puts the border back to white: SetSelected returns before it reaches the control,
    // so unread news survives closing the board.
    SetSelected(false);
}

void WantedPhoto::SetReady(bool ready) {
    _ready = ready;
    UpdateUI();
}

namespace {

engine::Ref<engine::SceneObject> ObjectOf(const engine::Component* component) {
    return component ? &component->Object() : nullptr;
}

}  // namespace

void WantedPhoto::Activate(const engine::Ref<engine::SceneObject>& object, bool active) const {
    if (object) object->SetActive(active);
}

void WantedPhoto::UpdateUI() {
    const auto clock = ObjectOf(_investigationClock.Get());
    if (!_ready || !_targetData) {
        for (const auto& object : {clock, _eliminatedGroup, ObjectOf(_photo.Get()), _bossLabel, _hasNewInfo}) {
            Activate(object, false);
        }
        return;
    }
    Wanted::WantedControl& control = *App::GetWantedControl();
    // The texture goes to one of the two widgets, picked by whether the target is eliminated.
    const engine::Ref<engine::TextureWidget> shown = _targetData->Eliminated() ? _photoEliminated : _photo;
    if (shown) shown->SetMainTexture(_targetData->Photo());
    // The notice is cleared as soon as the feedback starts; otherwise each later UpdateUI would
    // play it again.
    if (control.CheckNotifyEleminated(_targetData.Get())) {
        PlayEliminationFeedback();
        control.ClearNofifyElimination(_targetData.Get());
    }
    Activate(ObjectOf(_photo.Get()), true);
    Activate(_eliminatedGroup, _targetData->Eliminated());
    Activate(_bossLabel, _targetData->IsBoss());
    Activate(_hasNewInfo, control.NotifyInvestigation() == _targetData);
    if (control.IsInvestigating() && control.TargetBeingInvestigated() == _targetData) {
        Activate(clock, true);
        // OnFrame does nothing until this flag is set, and it lowers the flag and hides the clock
        // once the control stops investigating.
        _investigating = true;
    }
}

void WantedPhoto::OnFrame() {
    if (!_investigating) return;
    const Wanted::WantedControl& control = *App::GetWantedControl();
    if (!control.IsInvestigating()) {
        _investigating = false;
        Activate(ObjectOf(_investigationClock.Get()), false);
        return;
    }
    // The clock empties as the work advances: a progress of 0.25 leaves it filled to 0.75.
    if (_investigationClock) _investigationClock->SetFillAmount(1 - control.InvestigationProgresss());
}

void WantedPhoto::SetSelected(bool selected) {
    if (_border) _border->SetColor(selected ? _borderSelectedColor : engine::Color::White());
    if (!selected || !_targetData || !App::Instance()) return;
    Wanted::WantedControl& control = *App::GetWantedControl();
    // Selecting another target's photo must not use up the news, so only the photo it belongs to
    // goes on.
    if (control.NotifyInvestigation() != _targetData) return;
    control.SetNotifyInvestigation(nullptr);
    Activate(_hasNewInfo, false);
}

void WantedPhoto::PlayEliminationFeedback() {
    for (const auto& tween : _eliminatedTweens) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

}  // namespace Menu
