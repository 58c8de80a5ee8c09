/*
 * Connects the offer engines to the app's signals on the first frame, forwards what arrives, and
 * disconnects on destruction. A session starts on the first frame and again whenever a pause ends;
 * entering a pause closes it. Engines are reached through getters that create them on first use,
 * so a save can be loaded before the first frame has run.
 */
#include "game/offers/Offers.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"

REGISTER_TYPE(Offers);

void Offers::OnFirstFrame() {
    App::LevelLoaded.Add(this, &Offers::OnLevelLoaded);
    App::MenusLoaded.Add(this, &Offers::OnMenuLoaded);
    App::OnABTestsChanged.Add(this, &Offers::OnABTestsChanged);
    App::User()->Inventory().ItemAmountChanged.Add(this, &Offers::OnItemAmountChanged);
    StartSession();
}

void Offers::OnDestroy() {
    App::LevelLoaded.Remove(this, &Offers::OnLevelLoaded);
    App::MenusLoaded.Remove(this, &Offers::OnMenuLoaded);
    App::OnABTestsChanged.Remove(this, &Offers::OnABTestsChanged);
    // The inventory is reached through the user, and either the app or its user may already be
    // gone when this component is destroyed.
    if (App::Instance() && App::User())
        App::User()->Inventory().ItemAmountChanged.Remove(this, &Offers::OnItemAmountChanged);
}

void Offers::StartSession() {
    GetOneTimeOffer().OnStartSession();
    GetWeaponInGameOffer().OnStartSession();
    GetWeaponSale().OnStartSession();
}

void Offers::OnFrame() {
    GetWeaponSale().OnFrame();
}

void Offers::OnApplicationPause(bool paused) {
    if (!paused) return StartSession();
    // The one-time offer has no end call: it keeps the moment of the pause, and its OnStartSession
    // measures the gap from there on resume.
    GetOneTimeOffer().SetLastSessionTime(AppDateTime::UtcNow());
    GetWeaponInGameOffer().OnEndSession();
    GetWeaponSale().OnEndSession();
}

void Offers::OnLevelLoaded(const std::string& levelName, int levelNumber) {
    GetOneTimeOffer().OnLevelLoaded(levelName, levelNumber);
    GetWeaponInGameOffer().OnLevelLoaded(levelName, levelNumber);
    GetVideoBonus().OnLevelLoaded(levelName, levelNumber);
}

void Offers::OnItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount) {
    GetWeaponSale().OnItemAmountChanged(item, oldAmount, newAmount);
}

void Offers::Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) {
    // Anything but an object leaves the engines in the state they had.
    if (!value.IsObject()) return;
    GetOneTimeOffer().Load(value[SaveTag::OneTimeOffer], document);
    GetWeaponInGameOffer().Load(value[SaveTag::WeaponInGameOffer], document);
    GetWeaponSale().Load(value[SaveTag::WeaponSale], document);
}

Framework::SaveValue Offers::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject object;
    object.Set(SaveTag::OneTimeOffer, GetOneTimeOffer().Save(document));
    object.Set(SaveTag::WeaponInGameOffer, GetWeaponInGameOffer().Save(document));
    Framework::SaveValue sale = GetWeaponSale().Save(document);
    // A sale with nothing to store leaves its key out; the other two sections are written each
    // time.
    if (!sale.IsNone()) object.Set(SaveTag::WeaponSale, std::move(sale));
    return object;
}
