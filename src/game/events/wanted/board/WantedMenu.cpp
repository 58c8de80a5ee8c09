/*
 * Draws the board for the selected card and turns clicks into investigations. Opening it
 * subscribes to the control's finish event, then draws at once if the card's data is ready;
 * otherwise it requests the data and leaves the drawing to OnFrame. Clicks change the selection or
 * start an investigation in the control, and then redraw the whole board through UpdateUI.
 * UpdateUI also starts the handing over of the prize once the card's boss is eliminated, while
 * OnFrame keeps the running timer's text current.
 */
#include "game/events/wanted/board/WantedMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WantedDownloadStatus.h"
#include "game/events/wanted/WantedCardData.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedTargetData.h"
#include "game/events/wanted/board/WantedCard.h"
#include "game/events/wanted/board/WantedPhoto.h"
#include "game/store/thanks/BuyWeaponThanks.h"

namespace Menu {

namespace {

constexpr float PrizeDelaySeconds = 1.5f;
constexpr const char* HintBreak = "\n\n";

// Both helpers skip an unset reference, so a board laid out without some of its widgets still
// works.
void Activate(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Write(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

REGISTER_TYPE(WantedMenu);

void WantedMenu::Reflect(engine::Type<WantedMenu>& type) {
    using Self = WantedMenu;
    type.Base<Window>()
        .Field("_cardName", &Self::_cardName)
        .Field("_cardDescription", &Self::_cardDescription)
        .Field("_targetName", &Self::_targetName)
        .Field("_hints", &Self::_hints)
        .Field("_investigateButton", &Self::_investigateButton)
        .Field("_investigationTime", &Self::_investigationTime)
        .Field("_investigationTimerGroup", &Self::_investigationTimerGroup)
        .Field("_investigationTimer", &Self::_investigationTimer)
        .Field("_investigatingLabel", &Self::_investigatingLabel)
        .Field("_hintGroup", &Self::_hintGroup)
        .Field("_prizeGroup", &Self::_prizeGroup)
        .Field("_prizeTitle", &Self::_prizeTitle)
        .Field("_weaponThanks", &Self::_weaponThanks)
        .Field("_downloadStatus", &Self::_downloadStatus)
        .Field("_selectedCard", &Self::_selectedCard);
    type.Method("PhotoSelected", &Self::PhotoSelected)
        .Method("OnInvestigate", &Self::OnInvestigate)
        .Method("Deselect", &Self::Deselect)
        .Method("UpdateUI", &Self::UpdateUI);
}

const std::vector<engine::Ref<WantedCard>>& WantedMenu::Cards() {
    // The flag is raised before the search, so the children are searched only once even if there
    // are no cards. Inactive ones are included to keep _selectedCard a valid index whichever cards
    // are showing.
    if (!std::exchange(_cardsFound, true)) {
        _cards = Object().GetComponentsInChildren<WantedCard>(engine::Inactive::Include);
    }
    return _cards;
}

engine::Ref<WantedCard> WantedMenu::CurrentCard() {
    // An index outside the found cards throws here rather than reading past the list.
    return Cards().at(_selectedCard);
}

void WantedMenu::OnEnable() {
    App::GetWantedControl()->OnInvestigationFinished.Add(this, &WantedMenu::InvestigationFinished);
    const engine::Ref<Wanted::WantedCardData> card = CurrentCard()->Data();
    if (card->IsReady()) {
        UpdateUI();
    } else {
        // Remembered so that OnFrame can tell when the requested data has arrived; until then the
        // card is not drawn.
        _pendingCard = card;
        card->Request();
    }
    if (_downloadStatus) _downloadStatus->SetSelectedCard(card);
}

void WantedMenu::OnDisable() {
    _selectedPhoto = nullptr;
    // The application or its control may already be gone when the board is disabled, and then
    // there is nothing to unsubscribe from.
    if (App::Instance() && App::GetWantedControl()) {
        App::GetWantedControl()->OnInvestigationFinished.Remove(this, &WantedMenu::InvestigationFinished);
    }
    Window::OnDisable();
}

void WantedMenu::OnFrame() {
    if (_pendingCard && _pendingCard->IsReady()) {
        UpdateUI();
        _pendingCard = nullptr;
    }
    // UpdateUI shows the timer group only during an investigation, so the text is not formatted on
    // other frames.
    if (!_investigationTimerGroup || !_investigationTimerGroup->IsActiveSelf()) return;
    // Without a validated clock the time left cannot be relied on, so the offline text takes its
    // place.
    Write(_investigationTimer,
          AppDateTime::Validated()
              ? engine::Localization::Format("InvestigationTimeFormat",
                                             Utils::FormatTimeSpan(App::GetWantedControl()->InvestigationTimeLeft()))
              : engine::Localization::Get("OfflineTopBar"));
}

void WantedMenu::UpdateUI() {
    const Wanted::WantedControl& control = *App::GetWantedControl();
    const engine::Ref<WantedCard> current = CurrentCard();
    const Wanted::WantedCardData& card = *current->Data();
    for (const auto& photo : current->Photos()) photo->SetReady(true);
    const auto boss = card.BossData();
    // The ownership test keeps later redraws from giving a prize the player already has; a card
    // without a boss or a prize skips this altogether.
    if (boss && boss->Eliminated() && card.Prize() && !card.Prize()->Owned()) {
        StartRoutine(WinPrizeProcess(current->Data()));
    }
    // The first card's list serves for the board because Photos searches beyond its own card. With
    // nothing selected, every photo in it is unmarked.
    for (const auto& photo : Cards().at(0)->Photos()) photo->SetSelected(photo == _selectedPhoto);
    Write(_prizeTitle, card.Prize() ? card.Prize()->Title() : std::string());
    Activate(_hintGroup, _selectedPhoto != nullptr);
    Activate(_prizeGroup, _selectedPhoto == nullptr);
    Write(_cardName, card.Title());
    Write(_cardDescription, card.Description());
    ShowSelection(card);
    Activate(_investigateButton, MayInvestigate(card));
    Activate(_investigationTimerGroup, control.IsInvestigating());
    if (control.IsInvestigating() && control.TargetBeingInvestigated()) {
        // "INVESTIGATING " and the name in the English game, the same words in the player's language otherwise.
        Write(_investigatingLabel,
              engine::Localization::Format("WantedInvestigating", control.TargetBeingInvestigated()->Name()));
    }
}

void WantedMenu::ShowSelection(const Wanted::WantedCardData& card) {
    if (!_selectedPhoto) {
        Write(_targetName, {});
        Write(_hints, engine::Localization::Get("SelectTarget"));
        return;
    }
    const Wanted::WantedTargetData& target = *_selectedPhoto->Data();
    Write(_targetName, target.Name());
    // The step time is in minutes: 90 becomes a span of one and a half hours, and a fully
    // investigated target gives zero.
    Write(_investigationTime, Utils::FormatTimeSpan(engine::TimeSpan::FromMinutes(target.NextInvestigationTime())));
    Write(_hints, HintText(target, card));
    _selectedPhoto->UpdateUI();
}

std::string WantedMenu::HintText(const Wanted::WantedTargetData& target, const Wanted::WantedCardData& card) const {
    const std::vector<std::string> hints = target.Hints();
    if (hints.empty()) {
        // Reached only with no step finished. A boss whose card has not unlocked it gets its own
        // text, because it cannot be investigated yet.
        return engine::Localization::Get(target.IsBoss() && !card.BossUnlocked() ? "BossLocked" : "NoHints");
    }
    std::string text;
    for (const std::string& hint : hints) text += "- " + hint + HintBreak;
    // Drops the break after the last hint: "A" and "B" build "- A", a break, "- B", a break, which
    // is 10 characters, and 8 are kept. The early return for no hints ensures there is a break to
    // cut.
    return text.substr(0, text.size() - std::string_view(HintBreak).size());
}

bool WantedMenu::MayInvestigate(const Wanted::WantedCardData& card) const {
    if (App::GetWantedControl()->IsInvestigating() || !_selectedPhoto) return false;
    const Wanted::WantedTargetData& target = *_selectedPhoto->Data();
    // A boss needs its card's unlock as well as a step left to do; for other targets the step left
    // is enough.
    return !target.FullyInvestigated() && (!target.IsBoss() || card.BossUnlocked());
}

void WantedMenu::PhotoSelected(WantedPhoto* photo) {
    if (_lockSelection) return;
    // Clicking the selected photo again gives null, and clicking another one moves the selection
    // straight to it.
    _selectedPhoto = _selectedPhoto == photo ? nullptr : photo;
    // Listeners are called before the redraw, so the board is drawn after whatever they do.
    OnPhotoSelected(_selectedPhoto ? _selectedPhoto->Data() : nullptr);
    UpdateUI();
}

void WantedMenu::OnInvestigate() {
    // Only the selection is tested here; the other conditions are in MayInvestigate, which decides
    // whether the button is shown.
    if (!_selectedPhoto) return;
    const auto target = _selectedPhoto->Data();
    App::GetWantedControl()->Investigate(target);
    OnInvestigationStarted(target);
    UpdateUI();
}

void WantedMenu::Deselect() {
    _selectedPhoto = nullptr;
    UpdateUI();
}

engine::Routine WantedMenu::WinPrizeProcess(engine::Ref<Wanted::WantedCardData> card) {
    const engine::Ref<WeaponData> prize = card->Prize();
    // The weapon is added before the wait, so receiving it does not depend on the routine getting
    // past the delay; only the selection and the thanks window do.
    prize->AddAmount(1);
    AWAIT(engine::Seconds(PrizeDelaySeconds));
    App::User()->SetSelectedWeapon(prize);
    if (_weaponThanks) _weaponThanks->Show(prize, prize->Title(), {}, true, {}, false);
}

}  // namespace Menu
