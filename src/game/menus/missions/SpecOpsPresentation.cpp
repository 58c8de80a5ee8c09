/*
 * Plays the card strip shown before a special operation and after its win, as routines that run
 * over many frames. ShowStart and ShowFinish record the level through Present and pick a sequence;
 * each sequence covers the screen, places the cards, reveals them, moves along the strip and
 * finally shows the bottom bar. The _running flag links the strip to the outside: it is raised at
 * the start and lowered by OnContinue, which lets a waiting caller play the level or lets Closing
 * put the strip away. Dismissal has no effect until the bar is shown.
 */
#include "game/menus/missions/SpecOpsPresentation.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/events/special/SpecOpsCardList.h"
#include "game/ui/windows/Control.h"

namespace Menu {

REGISTER_TYPE(SpecOpsPresentation);

namespace {

UserSelf::RegionList& PlayerRegions() {
    return App::User()->Regions();
}

// Calls one of the card's bool setters through a member pointer and skips a null card, so the
// routines need not test each card they get from the list.
void On(const engine::Ref<SpecOpsCard>& card, void (SpecOpsCard::*set)(bool), bool value) {
    if (card) ((*card).*set)(value);
}

}  // namespace

void SpecOpsPresentation::Reflect(engine::Type<SpecOpsPresentation>& type) {
    using Self = SpecOpsPresentation;
    type.Base<PopupWindow>().Field("_cardList", &Self::_cardList);
    type.Field("specOpsToSelect", &Self::specOpsToSelect).Field("cityToSelect", &Self::cityToSelect);
    type.Field("_bottonbar", &Self::_bottonbar).Field("_showBarDelay", &Self::_showBarDelay);
    type.Field("_currentCityTitle", &Self::_currentCityTitle).Field("_fade", &Self::_fade);
    type.Field("_content", &Self::_content).Field("_tweensDismiss", &Self::_tweensDismiss);
    type.Field("_control", &Self::_control).Field("introStep", &Self::introStep);
    type.Method("OnContinue", &Self::OnContinue).Method("Intro", &Self::Intro);
    type.Method("StartFirstMission", &Self::StartFirstMission).Method("StartMission", &Self::StartMission);
    type.Method("FinishMission", &Self::FinishMission).Method("FinishLastMission", &Self::FinishLastMission);
}

// Raises _running at once, before any routine has advanced, so a caller that polls Running right
// after ShowStart does wait. The content stays hidden until Opening has covered the screen.
void SpecOpsPresentation::Present(LevelData& level) {
    _running = true;
    cityToSelect = level.Region()->Number();
    specOpsToSelect = level.Number();
    Object().SetActive(true);
    _content->SetActive(false);
    _fade->Object().SetActive(true);
}

// Region 0, level 0 with no starts yet gets the intro. The same level started before, or level 0
// of any other region, gets the first-mission sequence, and level 3 of region 2 the ordinary one.
void SpecOpsPresentation::ShowStart(LevelData& level) {
    Present(level);
    if (cityToSelect == 0 && specOpsToSelect == 0 && level.NumberOfStarts() == 0) return Intro();
    if (specOpsToSelect != 0) return StartMission();
    StartFirstMission();
}

void SpecOpsPresentation::ShowFinish(LevelData& level) {
    Present(level);
    // The won level's own region: winning a region's last operation has already selected the next one.
    if (level.Region()->SpecialLevels().Count() == specOpsToSelect + 1) return FinishLastMission();
    FinishMission();
}

// Limits a card offset to the special levels left from this region to the end of the list, so a
// target may run into later regions but not past the last card. With 2 left, card 3 becomes 1;
// with none left, the -1 is raised to 0.
int SpecOpsPresentation::Clamped(int city, int card) const {
    const auto& regions = PlayerRegions();
    int remaining = 0;
    for (int region = city; region < regions.Count(); ++region) remaining += regions[region]->SpecialLevels().Count();
    return std::max(0, std::min(card, remaining - 1));
}

// The bar's active state doubles as the sign that the sequence may be dismissed.
bool SpecOpsPresentation::BarShown() const {
    return _bottonbar->IsActiveSelf();
}

void SpecOpsPresentation::ShowBar() {
    _bottonbar->SetActive(true);
}

// Lowering the flag releases whoever waits on it: the mission window's start routine after a
// start, Closing after a win.
void SpecOpsPresentation::OnContinue() {
    _running = false;
    for (const auto& tween : _tweensDismiss) tween->PlayReverse();
}

void SpecOpsPresentation::Dismiss() {
    if (BarShown()) OnContinue();
}

void SpecOpsPresentation::OnEnable() {
    if (_currentCityTitle) _currentCityTitle->SetText(engine::text::ToUpper(PlayerRegions().Top()->Title()));
    _bottonbar->SetActive(false);
    _fade->Object().SetActive(true);
    // Going back is refused while the strip is enabled; OnDisable withdraws the refusal under the
    // same key.
    if (_control) _control->CanGoBackOverride().Refuse(this);
}

void SpecOpsPresentation::OnDisable() {
    if (_control) _control->CanGoBackOverride().Remove(this);
    PopupWindow::OnDisable();
}

void SpecOpsPresentation::OnFrame() {
    PopupWindow::OnFrame();
    // Only with the debug keys on do these reach the game.
    using enum engine::Key;
    if (engine::Input::KeyDown(A)) FinishMission();
    if (engine::Input::KeyDown(S)) StartMission();
    if (engine::Input::KeyDown(D)) FinishLastMission();
    if (engine::Input::KeyDown(F)) Intro();
}

// Plays the fade backwards and returns when the tween has switched itself off, so whatever follows
// happens behind the cover.
engine::Routine SpecOpsPresentation::Cover() {
    _fade->Object().SetActive(true);
    _fade->PlayReverse();
    _fade->ResetToBeginning();
    _fade->PlayReverse();
    while (_fade->IsEnabled()) AWAIT(engine::NextFrame());
}

// The counterpart of Cover. The fade object is switched off at the end, which is why Cover
// activates it first.
engine::Routine SpecOpsPresentation::Reveal() {
    _fade->PlayForward();
    _fade->ResetToBeginning();
    _fade->PlayForward();
    while (_fade->IsEnabled()) AWAIT(engine::NextFrame());
    _fade->Object().SetActive(false);
}

engine::Routine SpecOpsPresentation::Opening() {
    // Raised here as well because the debug keys call the sequences without going through Present.
    _running = true;
    AWAIT(Cover());
    _content->SetActive(true);
    // Twice, so that the strip has laid itself out.
    AWAIT(engine::EndOfFrame());
    AWAIT(engine::EndOfFrame());
}

// Awaited after a MoveTo, so the next step starts only when the strip has stopped.
engine::Routine SpecOpsPresentation::UntilStill() {
    while (_cardList->IsMoving()) AWAIT(engine::NextFrame());
}

engine::Routine SpecOpsPresentation::IntroRoutine() {
    // Copied before the first wait, so a later change of the member cannot redirect a sequence
    // under way.
    const int city = cityToSelect;
    AWAIT(Opening());
    // Begins in the region before, so the strip travels into the new one; region 0 has none before
    // it and keeps its position.
    if (city != 0) _cardList->SetPosition(city - 1, 2);
    _cardList->FilterCity(city);
    AWAIT(Reveal());
    _cardList->SetMoveSpeedMultiplier(0.4f);
    // Drifts slowly ahead as a preview, up to card 3 or the last one there is, before running back
    // quickly to the first card.
    _cardList->MoveTo(city, Clamped(city, 3));
    AWAIT(UntilStill());
    AWAIT(engine::Seconds(1));
    _cardList->SetMoveSpeedMultiplier(5);
    specOpsToSelect = 0;
    const auto card = _cardList->MoveTo(city, 0);
    AWAIT(UntilStill());
    _cardList->FadeOtherCards(city, 0);
    AWAIT(engine::Seconds(0.5f));
    On(card, &SpecOpsCard::SetHightlight, true);
    if (card) card->ShowText();
    AWAIT(engine::Seconds(_showBarDelay));
    ShowBar();
}

// The flag sets only the starting point: true begins further along, at card 4 at most, and runs to
// the chosen card, while false begins at card 0. For region 0 with the flag true, the position is
// left alone.
engine::Routine SpecOpsPresentation::StartFirstMissionRoutine(bool first) {
    const int city = cityToSelect, chosen = specOpsToSelect;
    AWAIT(Opening());
    if (!first) {
        _cardList->SetPosition(city, 0);
    } else if (city != 0) {
        _cardList->SetPosition(city, Clamped(city, 4));
    }
    _cardList->FilterCity(city);
    _cardList->SetMoveSpeedMultiplier(0.7f);
    AWAIT(Reveal());
    AWAIT(engine::Seconds(1));
    const auto card = _cardList->MoveTo(city, chosen);
    AWAIT(UntilStill());
    _cardList->FadeOtherCards(city, chosen);
    AWAIT(engine::Seconds(0.5f));
    On(card, &SpecOpsCard::SetHightlight, true);
    if (card) card->ShowText();
    AWAIT(engine::Seconds(_showBarDelay));
    ShowBar();
}

engine::Routine SpecOpsPresentation::FinishCard(engine::Ref<SpecOpsCard> card) {
    AWAIT(engine::Seconds(1));
    if (card) card->Finish();
    AWAIT(engine::Seconds(1));
    On(card, &SpecOpsCard::SetHightlight, false);
}

// Waits for OnContinue, then hides the content behind the cover, so the cards are not seen
// vanishing. The strip's own object goes last, after the reveal has ended.
engine::Routine SpecOpsPresentation::Closing() {
    while (_running) AWAIT(engine::NextFrame());
    AWAIT(Cover());
    _cardList->Finished();
    _content->SetActive(false);
    AWAIT(Reveal());
    Object().SetActive(false);
}

engine::Routine SpecOpsPresentation::FinishMissionRoutine() {
    const int city = cityToSelect, chosen = specOpsToSelect;
    AWAIT(Opening());
    const auto card = _cardList->SetPosition(city, chosen);
    On(card, &SpecOpsCard::SetHightlightWidth, true);
    On(card, &SpecOpsCard::SetHightlight, true);
    On(card, &SpecOpsCard::SetGrayed, false);
    _cardList->SetMoveSpeedMultiplier(1);
    AWAIT(Reveal());
    AWAIT(FinishCard(card));
    // ShowFinish sends a region's last level to the other routine, so by that way the next card
    // belongs to the same region.
    const auto next = _cardList->MoveTo(city, chosen + 1);
    On(next, &SpecOpsCard::SetHightlightWidth, true);
    AWAIT(UntilStill());
    On(next, &SpecOpsCard::SetHightlight, true);
    AWAIT(engine::Seconds(0.5f));
    if (next) next->ShowNextMission();
    // Must come before Closing, which waits for the flag that Dismiss lowers only while the bar is
    // shown.
    ShowBar();
    AWAIT(Closing());
}

engine::Routine SpecOpsPresentation::FinishLastMissionRoutine() {
    const int city = cityToSelect, chosen = specOpsToSelect;
    AWAIT(Opening());
    _cardList->SetPosition(city, 0);
    AWAIT(Reveal());
    AWAIT(engine::Seconds(1));
    _cardList->SetMoveSpeedMultiplier(2);
    const auto card = _cardList->MoveTo(city, chosen);
    On(card, &SpecOpsCard::SetHightlight, true);
    On(card, &SpecOpsCard::SetHightlightWidth, true);
    On(card, &SpecOpsCard::SetGrayed, false);
    AWAIT(UntilStill());
    AWAIT(FinishCard(card));
    // The last region in the list is not previewed. With 6 regions, a win in region 4 gives 5 >= 5
    // and only shows the bar, while region 3 gives 4 >= 5 and goes on to region 4.
    if (city + 1 >= PlayerRegions().Count() - 1) {
        ShowBar();
    } else {
        _cardList->SetMoveSpeedMultiplier(0.4f);
        // Same slow look ahead and quick return as in the intro, here into the region that follows
        // the finished one.
        _cardList->MoveTo(city + 1, Clamped(city + 1, 3));
        AWAIT(UntilStill());
        AWAIT(engine::Seconds(1));
        _cardList->SetMoveSpeedMultiplier(5);
        specOpsToSelect = 0;
        const auto first = _cardList->MoveTo(city + 1, 0);
        On(first, &SpecOpsCard::SetHightlightWidth, true);
        AWAIT(UntilStill());
        On(first, &SpecOpsCard::SetHightlight, true);
        AWAIT(engine::Seconds(0.5f));
        if (first) first->ShowNextMission();
        ShowBar();
    }
    AWAIT(Closing());
}

}  // namespace Menu
