/*
 * Offers packs that hold one wanted powerup while the mission stands still. Show stores the
 * powerup and its callback and marks the layout stale; the next OnFrame then picks the cells to
 * display. A purchase of one of those packs runs the callback, and the popup goes once the thanks
 * window is dismissed. OnEnable and OnDisable are a pair: what the first stops, the second sets
 * going again.
 */
#include "game/store/popups/BuyPowerupPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Grid.h"
#include "game/app/App.h"
#include "game/content/buyable/IBuyable.h"
#include "game/content/items/ItemData.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/store/Store.h"
#include "game/store/packs/StoreItemPack.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/thanks/BuyThanks.h"

namespace Menu {

namespace {

void SetMissionState(LevelController::LevelState state) {
    // Without a level controller there is no mission state to change, and the call does nothing.
    if (LevelController::Instance()) LevelController::Instance()->SetState(state);
}

}  // namespace

REGISTER_TYPE(BuyPowerupPopup);

void BuyPowerupPopup::Reflect(engine::Type<BuyPowerupPopup>& type) {
    type.Base<PopupWindow>().Field("_buyThanks", &BuyPowerupPopup::_buyThanks);
}

std::vector<engine::Ref<StoreItemPack>> BuyPowerupPopup::Cells() const {
    // Inactive cells are needed too: UpdateUI hides cells and must find them again for the next
    // powerup.
    return Object().GetComponentsInChildren<StoreItemPack>(engine::Inactive::Include);
}

void BuyPowerupPopup::OnWake() {
    PopupWindow::OnWake();
    // Sets a flag instead of calling UpdateUI, which itself switches cells on and off and could be
    // entered again from here.
    for (const auto& cell : Cells()) cell->EnabledChanged.Add(this, [this] { _needsUpdate = true; });
    App::GetStore()->ItemBought.Add(this, [this](Store::Item item, int, Store::Currency) { OnItemBought(item); });
}

void BuyPowerupPopup::Show(engine::Ref<ItemData> powerup, engine::Callback<> gotPowerup) {
    Show();
    _powerup = powerup;
    _gotPowerup = std::move(gotPowerup);
    _needsUpdate = true;
}

void BuyPowerupPopup::UpdateUI() {
    if (!_powerup) return;
    const ItemData& powerup = *_powerup;
    for (const auto& cell : Cells()) cell->Object().SetActive(cell->Data()->ContainsItemOfType(typeid(powerup)));
    Object().GetComponentInChildren<engine::Grid>()->Reposition();
}

void BuyPowerupPopup::OnEnable() {
    // Read before the pause; afterwards the old scale could be lost.
    _timeScaleBefore = engine::Time::Scale();
    GameTime::Pause();
    SetMissionState(LevelController::LevelState::Paused);
}

void BuyPowerupPopup::OnFrame() {
    PopupWindow::OnFrame();
    if (std::exchange(_needsUpdate, false)) UpdateUI();
    // Repeated on every frame, so a scale set elsewhere does not last while the popup is open.
    if (_timeScaleBefore != 0) engine::Time::SetScale(0);
}

void BuyPowerupPopup::OnItemBought(const IBuyable* item) {
    const auto sellsIt = [item](const auto& cell) { return cell->Data().Get() == item; };
    // The store reports purchases made elsewhere too, hence both checks.
    if (!Object().IsActiveInHierarchy() || std::ranges::none_of(Cells(), sellsIt)) return;
    OnGotPowerup();
    _buyThanks->WillDismiss.Add(this, [this](engine::Ref<Window>) { Object().SetActive(false); });
}

void BuyPowerupPopup::OnDisable() {
    PopupWindow::OnDisable();
    engine::Time::SetScale(std::exchange(_timeScaleBefore, 0));
    GameTime::Resume();
    SetMissionState(LevelController::LevelState::Sniping);
    if (_buyThanks) _buyThanks->WillDismiss.RemoveAll(this);
}

}  // namespace Menu
