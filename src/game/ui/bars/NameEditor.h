#pragma once

#include "engine/widgets/toolkit/Label.h"
#include "game/ui/windows/ComponentOn.h"

class StoreItemPackData;

namespace Menu {

class BuyPanel;

/// The rules of changing the nickname, mixed into the name popup and the stand-alone controller. The first change is
/// free. A later one is checked, then paid, then sent to the account service, and refunded if that refuses it.
class NameEditor {
public:
    virtual ~NameEditor() = default;

    /// Raised only for a success.
    engine::Event<bool> OnRegistrationFinished;

    static bool BeFreeChange();
    static void SetBeFreeChange(bool free);
    /// Two digits.
    static std::string GetByTime(int time) { return (time <= 9 ? "0" : "") + std::to_string(time); }

    /// Does nothing while an answer is awaited.
    void OnClickToConfirm(const std::string& playername);
    /// Checks and sends a name without charging for it.
    void RegisterPlayerName(const std::string& playername);
    void OnPressPlayerNameInput() { _placeHolderLabel->Object().SetActive(false); }

protected:
    using TipShower = void (*)(const std::string&);

    template <class T>
    static void ReflectEditor(engine::Type<T>& type) {
        type.Field("_placeHolderLabel", &NameEditor::_placeHolderLabel);
        type.Field("_warningCharCountKey", &NameEditor::_warningCharCountKey);
        type.Field("_warningCharMaxCountKey", &NameEditor::_warningCharMaxCountKey);
        type.Field("_minCharsName", &NameEditor::_minCharsName).Field("_maxCharsName", &NameEditor::_maxCharsName);
        type.Field("_changeCost", &NameEditor::_changeCost).Field("_buyPanel", &NameEditor::_buyPanel);
        type.Field("_freeCost", &NameEditor::_freeCost);
        type.Method("OnClickToConfirm", &NameEditor::OnClickToConfirm);
        type.Method("OnPressPlayerNameInput", &NameEditor::OnPressPlayerNameInput);
    }

    /// A check of the name's content that the flow does not use.
    static bool Judge(const std::string& name, bool checkSameName, TipShower showTip);

    /// Tells the player why not.
    virtual bool MaySend(const std::string& name);
    virtual void ShowWarning(const std::string& warningMessage) = 0;
    virtual void OnSending() = 0;
    /// As the answer comes, before the name is stored or the price given back.
    virtual void OnAnswerHeard(bool /*accepted*/, const std::string& /*message*/) {}
    /// Once it has been applied: closes what waited for it.
    virtual void OnAnswered(bool accepted, const std::string& message) = 0;

    void ShowPlaceholderFor(const std::string& typed) const { _placeHolderLabel->Object().SetActive(typed.empty()); }
    /// Has every widget of the popup laid out and drawn anew, for the text it has just been given.
    static void LayOutAgain(const engine::SceneObject& view);
    void BindPrice();

private:
    struct Price {
        int soft = 0, hard = 0;
    };

    static void Settle(const std::string& name, Price paid, bool accepted);
    Price ChangePrice() const;
    void Send(const std::string& name, Price paid);
    void Finish(bool accepted, const std::string& message);
    void ShowFreeOrPaid();

    engine::Ref<engine::Label> _placeHolderLabel;
    std::string _warningCharCountKey, _warningCharMaxCountKey;
    /// In 16-bit units.
    int _minCharsName = 3;
    int _maxCharsName = 12;
    engine::Ref<StoreItemPackData> _changeCost;
    ComponentOn<BuyPanel> _buyPanel;
    engine::Ref<engine::SceneObject> _freeCost;
    bool _awaitingAnswer = false;
};

}  // namespace Menu
