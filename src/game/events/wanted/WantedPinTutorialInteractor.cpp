/*
 * Decides whether the tutorial around the most-wanted pin may run, and carries three flags for
 * dialogs already shown from one session to the next through the save.
 */
#include "game/events/wanted/WantedPinTutorialInteractor.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/save/SaveValue.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"

REGISTER_TYPE(WantedPinTutorialInteractor);

void WantedPinTutorialInteractor::Reflect(engine::Type<WantedPinTutorialInteractor>&) {}

bool WantedPinTutorialInteractor::Enabled() const {
    if (!App::ShouldShowWantedAggressiveTutorials) return false;
    const auto top = App::User()->Regions().Top();
    // Limited to players whose top region is number 0; with no top region the answer is false too,
    // and Number is not called.
    return top && top->Number() == 0;
}

Framework::SaveValue WantedPinTutorialInteractor::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::ShowedDialogAfterTryingToBuyCoins, _showedDialogAfterTryingToBuyCoins);
    save.Set(SaveTag::ShowedDialogAfterClosingUpgradesScreen, _showedDialogAfterClosingUpgradesScreen);
    save.Set(SaveTag::ShowedDialogAfterStartAnyway, _showedDialogAfterStartAnyway);
    return save;
}

void WantedPinTutorialInteractor::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    if (!save.IsObject()) return;
    const auto read = [&](SaveTag tag, bool& flag) {
        // A tag missing from the save leaves its flag as it was, so a save without one of the
        // three still loads the others.
        if (save.Has(tag)) flag = save[tag].ToBool();
    };
    read(SaveTag::ShowedDialogAfterTryingToBuyCoins, _showedDialogAfterTryingToBuyCoins);
    read(SaveTag::ShowedDialogAfterClosingUpgradesScreen, _showedDialogAfterClosingUpgradesScreen);
    read(SaveTag::ShowedDialogAfterStartAnyway, _showedDialogAfterStartAnyway);
}
