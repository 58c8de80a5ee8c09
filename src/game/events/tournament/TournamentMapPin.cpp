/*
 * Drives the pin from two sources: events that switch it on or off, and a per-frame pass that
 * writes its timer. UpdatePinState runs on the first frame and again whenever clock validation or
 * the remote config changes, and it leaves its verdict in isPinEnabled. OnFrame reads that flag
 * and shows either the wait until the first tournament or the time left in the current one. Clicks
 * open the tournament screen and are reported to analytics.
 */
#include "game/events/tournament/TournamentMapPin.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/Screen.h"

REGISTER_TYPE(TournamentMapPin);

void TournamentMapPin::Reflect(engine::Type<TournamentMapPin>& type) {
    using Self = TournamentMapPin;
    type.Field("_labelTimeLeft", &Self::_labelTimeLeft)
        .Field("_hint", &Self::_hint)
        .Field("_lockMask", &Self::_lockMask)
        .Field("_pinButton", &Self::_pinButton)
        .Field("_tournamentWilLBeginIn", &Self::_tournamentWilLBeginIn);
}

bool TournamentMapPin::CanShow() const {
    return App::User()->Regions().Top()->Number() >= 1 && App::GetTournamentManager()->IsEnabled();
}

// Strictly later than the stored date, which OnFirstFrame fills in, so the answer means nothing
// before that.
bool TournamentMapPin::HasTournamentStarted() const {
    return AppDateTime::UtcNow() > _firstTournamentDate;
}

void TournamentMapPin::OnFirstFrame() {
    _manager = App::GetTournamentManager();
    engine::Ref<Menu::Screen> screen;
    if (const auto control = Menu::Control::Instance()) {
        if (const auto screens = control->Object().FindChild("Screens")) {
            if (const auto tournament = screens->FindChild("Tournament"))
                screen = tournament->GetComponent<Menu::Screen>();
        }
    }
    // The handler that opens the screen is added only to a button nobody listens to yet, so a
    // button with its own handler keeps it. This test must precede the analytics handler below,
    // which would itself count as a listener.
    if (!_pinButton->Clicked.HasListeners()) {
        _pinButton->Clicked.Add(this, [screen] {
            // The window control is looked up again at click time because it may have gone since
            // the screen was found.
            if (screen && Menu::Control::Instance()) Menu::Control::Instance()->ShowScreen(screen);
        });
    }
    _pinButton->Clicked.Add(this, &TournamentMapPin::OnClickTournamentMapPin);
    SetActive(CanShow());
    AppDateTime::OnValidationChanged.Add(this, &TournamentMapPin::UpdatePinState);
    if (const auto config = App::GetRemoteConfig()) config->Changed.Add(this, &TournamentMapPin::UpdatePinState);
    _firstTournamentDate = _manager->FirstTournamentDate();
    UpdatePinState();
}

void TournamentMapPin::OnDestroy() {
    AppDateTime::OnValidationChanged.RemoveAll(this);
    // The remote config is reached through App, so it is left alone once App is no longer valid.
    if (!App::IsValid()) return;
    if (const auto config = App::GetRemoteConfig()) config->Changed.RemoveAll(this);
}

void TournamentMapPin::UpdatePinState() {
    SetActive(CanShow());
    isPinEnabled = AppDateTime::Validated();
    if (!isPinEnabled) _labelTimeLeft->SetText(engine::Localization::Get("OfflineTopBar"));
    if (_lockMask) _lockMask->SetActive(!isPinEnabled);
    _pinButton->SetInteractable(isPinEnabled);
}

void TournamentMapPin::ShowTournamentTimeLeftBeforeStart(engine::TimeSpan left) {
    _labelTimeLeft->SetText(engine::Localization::Format(_tournamentWilLBeginIn, Utils::FormatTimeSpanShorter(left)));
    _pinButton->SetInteractable(false);
}

void TournamentMapPin::OnFrame() {
    // Returning here keeps the offline text that UpdatePinState wrote from being overwritten by
    // the timer.
    if (!isPinEnabled || !_manager) return;
    if (!HasTournamentStarted()) return ShowTournamentTimeLeftBeforeStart(_firstTournamentDate - AppDateTime::UtcNow());
    // The countdown disables the button, so the first frame after the start has to enable it
    // again.
    if (_pinButton->IsInteractable() != isPinEnabled) _pinButton->SetInteractable(isPinEnabled);
    _labelTimeLeft->SetText(Utils::FormatTimeSpanShorter(_manager->TournamentTimeLeft()));
}

void TournamentMapPin::OnClickTournamentMapPin() {
    Analytics::TournamentAnalytics::TournamentPinClicked();
}
