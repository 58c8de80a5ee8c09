/*
 * Carries a nickname change from the confirm button to the stored name. A free change goes
 * straight to the checks and the request, a paid one passes through the buy panel in between. Send
 * marks the request as pending, and its answer runs through OnAnswerHeard, Settle and Finish in
 * that order. The classes that mix this in supply the warnings and the waiting display through the
 * virtual hooks.
 */
#include "game/ui/bars/NameEditor.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/Preferences.h"
#include "engine/widgets/core/Element.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/sdk/USDKUtils.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/StoreItemPackData.h"

namespace Menu {

namespace {

constexpr std::string_view FreeChangeKey = "CanFreeChange";
constexpr std::array ForbiddenInNames{" ",      "//", "\"", "@", ",", "[",  "]", "{",
                                      "\u3000", "}",  ";",  ":", "'", "\\", "*"};
/// Names that would pass for the game's own staff.
constexpr std::array<std::string_view, 3> BannedNames{"Admin", "管理员", "客服"};

}  // namespace

bool NameEditor::BeFreeChange() {
    // A missing preference reads as 1, so the change is free until a success stores 0.
    return engine::Preferences::Get().GetInt(FreeChangeKey, 1) == 1;
}

void NameEditor::SetBeFreeChange(bool free) {
    engine::Preferences::Get().SetInt(FreeChangeKey, free ? 1 : 0);
    engine::Preferences::Get().Save();
}

void NameEditor::OnClickToConfirm(const std::string& playername) {
    if (BeFreeChange()) return RegisterPlayerName(playername);
    if (_awaitingAnswer || !MaySend(playername)) return;
    // NameEditor is no Entity itself, so the cast goes across to the other base of the concrete
    // object to find the owner of the purchase.
    _buyPanel->BuyAny({dynamic_cast<engine::Entity*>(this), [this, playername](Store::BuyResult result) {
                           if (result == Store::BuyResult::Succeeded) Send(playername, ChangePrice());
                       }});
}

void NameEditor::RegisterPlayerName(const std::string& playername) {
    // The empty price tells Settle that there is nothing to give back on a refusal.
    if (!_awaitingAnswer && MaySend(playername)) Send(playername, {});
}

bool NameEditor::Judge(const std::string& name, bool checkSameName, TipShower showTip) {
    const auto refuse = [&](const char* tip) {
        showTip(tip);
        return false;
    };
    if (name.empty()) return refuse("呢称为空");
    if (std::ranges::any_of(ForbiddenInNames, [&](const char* part) { return engine::text::Contains(name, part); })) {
        return refuse("含有非法字符");
    }
    if (checkSameName && name == App::GetTournamentManager()->PlayerName()) return refuse("重复昵称");
    // Compares the whole name, and a match returns false without a tip.
    return std::ranges::count(BannedNames, name) == 0;
}

bool NameEditor::MaySend(const std::string& name) {
    // Both limits are inclusive: with 3 and 12, lengths 3 and 12 pass, while 2 and 13 each bring
    // their own warning.
    const int length = engine::text::Length(name);
    if (length < _minCharsName) ShowWarning(engine::Localization::Format(_warningCharCountKey, _minCharsName));
    if (length > _maxCharsName) ShowWarning(engine::Localization::Format(_warningCharMaxCountKey, _maxCharsName));
    return length >= _minCharsName && length <= _maxCharsName;
}

void NameEditor::LayOutAgain(const engine::SceneObject& view) {
    for (const auto& widget : view.GetComponentsInChildren<engine::Element>()) {
        widget->Invalidate();
    }
}

void NameEditor::BindPrice() {
    _buyPanel->Set(_changeCost, 1, BuyPanel::Options::All);
    ShowFreeOrPaid();
}

// Static, so that it can store the name or refund the price after the editor is gone. A refused
// free change has a price of zero and leaves the profile unsaved.
void NameEditor::Settle(const std::string& name, Price paid, bool accepted) {
    if (accepted) {
        App::GetTournamentManager()->SetPlayerName(name);
    } else if (paid.soft > 0 || paid.hard > 0) {
        App::User()->AddSoftCurrency(paid.soft);
        App::User()->AddHardCurrency(paid.hard);
        App::SaveGame();
    }
}

NameEditor::Price NameEditor::ChangePrice() const {
    // The buy panel takes coins if the pack has a price in them.
    const std::optional<int> soft = _changeCost->SoftCurrencyCost();
    // One field is filled and the other stays 0: a soft price of 500 gives 500 and 0. A pack with
    // neither price gives 0 and 0.
    return soft ? Price{.soft = *soft} : Price{.hard = _changeCost->HardCurrencyCost().value_or(0)};
}

void NameEditor::Send(const std::string& name, Price paid) {
    // Set before the request goes out, so that an answer arriving during the call is not
    // overwritten and the editor left waiting.
    _awaitingAnswer = true;
    OnSending();
    // The answer counts even if this scene is gone by then.
    const auto onAnswer = [editor = engine::Ref<NameEditor>(this), name, paid](bool accepted,
                                                                               const std::string& message) {
        if (editor) editor->OnAnswerHeard(accepted, message);
        Settle(name, paid, accepted);
        if (editor) return editor->Finish(accepted, message);
        // Finish normally uses up the free change; without an editor it cannot run, so that is
        // done here.
        if (accepted) SetBeFreeChange(false);
    };
    USDKUtils::UUser::UpdateNickName(name, "", {engine::NoOwner, onAnswer});
}

void NameEditor::Finish(bool accepted, const std::string& message) {
    _awaitingAnswer = false;
    if (accepted) engine::Log::Info("The registration was successfull");
    OnAnswered(accepted, message);
    if (accepted) {
        // Listeners run before the free change is used up, so BeFreeChange still describes the
        // change just made.
        OnRegistrationFinished(true);
        SetBeFreeChange(false);
    }
    // Comes after the flag is stored, so a first success switches the display from free to the
    // price.
    ShowFreeOrPaid();
}

void NameEditor::ShowFreeOrPaid() {
    _freeCost->SetActive(BeFreeChange());
    _buyPanel.object->SetActive(!BeFreeChange());
}

}  // namespace Menu
