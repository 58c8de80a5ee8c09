/*
 * Fills one cell of a timed event's table and keeps it current. Setup stores the stage, its dates
 * and the button's callback, writes the fixed labels, then runs the two refreshers. UpdateTimeLeft
 * runs again each frame once a stage is set, while UpdateThumbnail runs again only when an awaited
 * download reports back. Setup has to come before the button is used, since the handler passes on
 * the weapon and callback stored there.
 */
#include "game/events/timed/TimeLimitedSubEventCell.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "game/events/timed/TimeLimitedEventData.h"

REGISTER_TYPE(TimeLimitedSubEventCell);

namespace {

// Tolerates an empty reference, so a cell may do without the object.
void Activate(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TimeLimitedSubEventCell::Reflect(engine::Type<TimeLimitedSubEventCell>& type) {
    using Self = TimeLimitedSubEventCell;
    type.Field("_labelDate", &Self::_labelDate)
        .Field("_labelWeaponName", &Self::_labelWeaponName)
        .Field("_labelTimeLeft", &Self::_labelTimeLeft)
        .Field("_objectCompleted", &Self::_objectCompleted)
        .Field("_objectFailed", &Self::_objectFailed)
        .Field("_textureWeapon", &Self::_textureWeapon)
        .Field("_flare", &Self::_flare)
        .Field("_downloadStatus", &Self::_downloadStatus);
    type.Method("OnPressedMoreInfo", &Self::OnPressedMoreInfo);
}

void TimeLimitedSubEventCell::Setup(TimeLimitedSubEventData& subevent, bool isCurrent, engine::DateTime startsAt,
                                    bool showStartsIn, engine::Callback<engine::Ref<WeaponData>> pressedMoreInfo) {
    _subevent = &subevent;
    _pressedMoreInfo = std::move(pressedMoreInfo);
    _showStartsIn = showStartsIn;
    _expiresAt = subevent.ExpiresAt();
    _weapon = subevent.PrizeWeapon();
    _isCurrent = isCurrent;
    _startsAt = startsAt;
    // Expiry is the first moment outside the offer, so one second is taken off: an end at 00:00 on
    // 5 July is shown as 23:59:59 on 4 July, before the shift to local time.
    const engine::DateTime lastMoment = (_expiresAt - engine::TimeSpan::FromSeconds(1)).ToLocalTime();
    _labelDate->SetText(engine::Localization::Format("4thOfJulyAvailability", lastMoment.ToString()));
    _labelWeaponName->SetText(_weapon->Title());
    if (_downloadStatus) _downloadStatus->SetSelectedWeapon(_weapon);
    UpdateThumbnail();
    UpdateTimeLeft();
}

void TimeLimitedSubEventCell::UpdateThumbnail() {
    const bool cached = _weapon->IsCached();
    if (_textureWeapon) {
        _textureWeapon->SetMainTexture(cached ? _weapon->Thumbnail() : nullptr);
        _textureWeapon->GetElement().Object().SetActive(cached);
    }
    // The flare marks the current stage, but not while its picture is still missing.
    Activate(_flare, cached && _isCurrent);
    // Setup may run again during a download; the flag then keeps a second listener from being
    // added.
    if (cached || _awaitsDownload || !_downloadStatus) return;
    _awaitsDownload = true;
    _downloadStatus->OnDownloadDone.Add(this, [this] {
        _awaitsDownload = false;
        // Reads _weapon afresh, so a cell set up for another weapon in the meantime shows that
        // one.
        UpdateThumbnail();
    });
}

void TimeLimitedSubEventCell::OnPressedMoreInfo() {
    // Once per set-up: the next redraw hands the cell a fresh callback.
    const auto pressed = std::exchange(_pressedMoreInfo, {});
    // The member was emptied before this call, so a Setup made from inside the callback keeps its
    // new callback.
    pressed(_weapon);
}

void TimeLimitedSubEventCell::OnFrame() {
    if (_subevent) UpdateTimeLeft();
}

void TimeLimitedSubEventCell::UpdateTimeLeft() {
    const bool complete = _subevent->IsComplete();
    const bool expired = _subevent->IsExpired();
    // A won stage shows no countdown. Otherwise the label appears for the current stage until it
    // expires, or whenever the start is being counted down.
    _labelTimeLeft->GetElement().Object().SetActive(!complete && ((_isCurrent && !expired) || _showStartsIn));
    Activate(_objectCompleted, complete);
    // Winning outranks expiry: a stage completed and since expired shows only the completed mark.
    Activate(_objectFailed, expired && !complete);
    const engine::DateTime now = AppDateTime::UtcNow();
    // "STARTS IN: {0}" and "TIME LEFT: {0}" in the English game, the same words in the player's language otherwise.
    _labelTimeLeft->SetText(_showStartsIn
                                ? engine::Localization::Format("TimeLimitedEventCellStartsIn",
                                                               Utils::FormatTimeSpanShorter(_startsAt - now))
                                : engine::Localization::Format("TimeLimitedEventCellTimeLeft",
                                                               Utils::FormatTimeSpanShorter(_expiresAt - now)));
}

void TimeLimitedSubEventCell::OnDestroy() {
    // The listener captures this cell, so it must not outlive it.
    if (_downloadStatus) _downloadStatus->OnDownloadDone.RemoveAll(this);
}
