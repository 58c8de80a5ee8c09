/*
 * Shows the profile's currencies, level, experience and energy, and lets the numbers run towards
 * their targets instead of jumping. _current holds what is on screen, while Values::FromProfile
 * gives the target. CountTowardsProfile moves the one towards the other and calls UpdateUI, which
 * formats the rounded numbers. The click handlers open the matching windows.
 */
#include "game/ui/bars/ProfileBar.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/menus/popups/Options.h"
#include "game/store/packs/PacksStore.h"
#include "game/ui/bars/PlayerHeadPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace {

/// A currency counts its whole gap in a second, but no slower and no faster than these.
constexpr float SlowestSoftSpeed = 2000;
constexpr float FastestSoftSpeed = 500000;
constexpr float FastestHardSpeed = 5000;

void CountTowards(float& shown, float target, float slowest, float fastest) {
    // The speed is taken from the gap still left, so a long count slows down until the lower limit
    // holds. A gap of 10000 within limits of 2000 and 500000 moves 200 in a step of 0.02 seconds,
    // and the next step starts from 9800.
    const float speed = engine::Clamp(std::abs(shown - target), slowest, fastest);
    shown = engine::MoveTowards(shown, target, speed * engine::Time::UnscaledDelta());
}

template <class... Args>
void ShowFormatted(engine::TextFace* label, const std::string& key, const Args&... args) {
    if (label) label->SetText(engine::Localization::Format(key, args...));
}

void OpenStoreOn(Menu::PacksStore::Category category) {
    Menu::PacksStore& store = *PanelControl::Instance()->_packStore;
    store.Show();
    store.SelectCategory(category);
}

}  // namespace

ProfileBar::Values ProfileBar::Values::FromProfile() {
    const UserSelf::Profile& user = *App::User();
    // The values are given by position, so their order has to match that of Values. They become
    // floats so that a count can rest between two whole numbers.
    return {static_cast<float>(user.Energy()),       static_cast<float>(user.MaxEnergy()),
            static_cast<float>(user.SoftCurrency()), static_cast<float>(user.HardCurrency()),
            static_cast<float>(user.XPLevel()),      static_cast<float>(user.XP())};
}

// MaxEnergy is left out because CountTowardsProfile does not move it; comparing it would keep the
// count from ending after a change of the maximum. Exact comparison works since a finished count
// lands on its target.
bool ProfileBar::Values::operator==(const Values& other) const {
    return Energy == other.Energy && SoftCurrency == other.SoftCurrency && HardCurrency == other.HardCurrency &&
           XPLevel == other.XPLevel && XP == other.XP;
}

void ProfileBar::Reflect(engine::Type<ProfileBar>& type) {
    type.Base<EnergyBar>();
    type.Field("_playerHeadIcon", &ProfileBar::_playerHeadIcon).Field("_playerName", &ProfileBar::_playerName);
    type.Field("_softCurrencyLabel", &ProfileBar::_softCurrencyLabel);
    type.Field("_hardCurrencyLabel", &ProfileBar::_hardCurrencyLabel);
    type.Field("_xpLevelLabel", &ProfileBar::_xpLevelLabel).Field("_xpLabel", &ProfileBar::_xpLabel);
    type.Field("_softCurrencyText", &ProfileBar::_softCurrencyText);
    type.Field("_hardCurrencyText", &ProfileBar::_hardCurrencyText);
    type.Field("_xpLevelText", &ProfileBar::_xpLevelText).Field("_xpFormatText", &ProfileBar::_xpFormatText);
    type.Method("OnClickToOption", &ProfileBar::OnClickToOption);
    type.Method("OnClickToPlayerHead", &ProfileBar::OnClickToPlayerHead);
    type.Method("OnClickToHardStore", &ProfileBar::OnClickToHardStore);
    type.Method("OnClickToSoftStore", &ProfileBar::OnClickToSoftStore);
}

void ProfileBar::UpdateUI() {
    const TournamentManager& player = *App::GetTournamentManager();
    if (_playerHeadIcon) _playerHeadIcon->SetMainTexture(App::GetHeadIcon(player.HeadIconIndex(), 0));
    if (_playerName) _playerName->SetText(player.PlayerName());
    // The picture and the name need no counted values, so they are refreshed even before _current
    // is set.
    if (!_current) return;

    const int level = engine::RoundToInt(_current->XPLevel);
    // Taken for the level on screen rather than the profile's, so that the label and the progress
    // agree while the level is still counting.
    const int need = App::User()->GetXPToNextLevel(level);
    ShowFormatted(_softCurrencyLabel, _softCurrencyText, engine::RoundToInt(_current->SoftCurrency));
    ShowFormatted(_hardCurrencyLabel, _hardCurrencyText, engine::RoundToInt(_current->HardCurrency));
    ShowFormatted(_xpLevelLabel, _xpLevelText, level);
    ShowFormatted(_xpLabel, _xpFormatText, engine::RoundToInt(_current->XP), need);
    ShowXPProgress(_current->XP / need);
    if (ShowsOwnEnergy()) UpdateEnergyArea(_current->Energy);
}

void ProfileBar::OnClickToOption() {
    PanelControl::Instance()->_options->Show();
}

void ProfileBar::OnClickToPlayerHead() {
    PanelControl::Instance()->_playerHead->Show();
}

void ProfileBar::OnClickToHardStore() {
    OpenStoreOn(Menu::PacksStore::Category::HardCurrency);
}

void ProfileBar::OnClickToSoftStore() {
    OpenStoreOn(Menu::PacksStore::Category::SoftCurrency);
}

// Subscribes to each currency, the experience and the level; ListenToEnergy adds the energy
// events.
void ProfileBar::OnWake() {
    UserSelf::Profile& user = *App::User();
    user.SoftCurrencyChanged.Add(this, &ProfileBar::OnSoftCurrencyChanged);
    user.HardCurrencyChanged.Add(this, &ProfileBar::OnHardCurrencyChanged);
    ListenToEnergy();
    user.XPChanged.Add(this, &ProfileBar::OnXPChanged);
    user.XPLevelChanged.Add(this, &ProfileBar::OnXPLevelChanged);
}

// Advances by one frame's time, so it has to be called again in later frames until the values
// match. The target is read anew at each call, so a change in the middle of a count redirects it.
void ProfileBar::CountTowardsProfile(float slowestHardSpeed) {
    const Values target = Values::FromProfile();
    if (!_current || *_current == target) return;
    // Equal limits fix the speed: going from 3 to 5 units at five a second takes 0.4 seconds,
    // whatever the gap.
    CountTowards(_current->Energy, target.Energy, CountingSpeed, CountingSpeed);
    CountTowards(_current->SoftCurrency, target.SoftCurrency, SlowestSoftSpeed, FastestSoftSpeed);
    CountTowards(_current->HardCurrency, target.HardCurrency, slowestHardSpeed, FastestHardSpeed);
    CountTowards(_current->XPLevel, target.XPLevel, CountingSpeed, CountingSpeed);
    CountTowards(_current->XP, target.XP, CountingSpeed, CountingSpeed);
    UpdateUI();
}
