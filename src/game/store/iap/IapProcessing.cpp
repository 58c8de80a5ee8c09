/*
 * Switches an overlay between a working state, with a spinner and label, and a message state with
 * the outcome. ShowProcess keeps the two exclusive.
 */
#include "game/store/iap/IapProcessing.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"

REGISTER_TYPE(IapProcessing);

void IapProcessing::Reflect(engine::Type<IapProcessing>& type) {
    type.Field("_purchaseMessage", &IapProcessing::_purchaseMessage)
        .Field("_processingLabel", &IapProcessing::_processingLabel)
        .Field("_iOSLoading", &IapProcessing::_iOSLoading)
        .Field("_androidLoading", &IapProcessing::_androidLoading);
}

void IapProcessing::ShowProcessing() {
    Object().SetActive(true);
    ShowProcess(true);
}

// This does not activate the overlay itself, so ShowProcessing has to come first if it is hidden.
void IapProcessing::ShowIapMessage(const std::string& text) {
    ShowProcess(false);
    _purchaseMessage->SetText(engine::text::ToUpper(text));
}

void IapProcessing::ShowProcess(bool working) {
    // Kept off in both states, and it may be unset; _androidLoading is the spinner in use and must
    // be set.
    if (_iOSLoading) _iOSLoading->SetActive(false);
    _androidLoading->SetActive(working);
    _processingLabel->Object().SetActive(working);
    _purchaseMessage->Object().SetActive(!working);
}
