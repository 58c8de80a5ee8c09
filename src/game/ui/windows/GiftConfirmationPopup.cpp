/*
 * Matches the granted item to a prepared icon, writes the texts for its kind and opens the popup
 * last, when its content is ready. A powerup supplies its own title and description, while
 * currency takes fixed text keys chosen by its name and amount. The labels are reused between
 * showings, so what one kind hides the other has to show again.
 */
#include "game/ui/windows/GiftConfirmationPopup.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/content/items/CurrencyItemData.h"
#include "game/mission/powerups/PowerupData.h"

namespace Menu {

namespace {

constexpr int LargestShownCount = 99;

}  // namespace

void GiftConfirmationPopup::GiftItem::Reflect(engine::Type<GiftItem>& type) {
    type.Field("Icon", &GiftItem::Icon).Field("Data", &GiftItem::Data);
}

REGISTER_TYPE(GiftConfirmationPopup);

void GiftConfirmationPopup::Reflect(engine::Type<GiftConfirmationPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_items", &GiftConfirmationPopup::_items).Field("_content", &GiftConfirmationPopup::_content);
    type.Field("_powerupDescription", &GiftConfirmationPopup::_powerupDescription);
    type.Field("_title", &GiftConfirmationPopup::_title);
    type.Field("_count", &GiftConfirmationPopup::_count);
    type.Method("OnClose", &GiftConfirmationPopup::OnClose);
}

void GiftConfirmationPopup::Show(engine::Ref<ItemData> itemData, const std::string& titleKey,
                                 const std::string& contentKey, int amount) {
    const auto powerup = itemData.As<Player::Powerup::PowerupData>();
    for (const GiftItem& item : _items) {
        // Compares references, so an icon shows only for the very same data object. An item that
        // is not in the list leaves all icons off.
        item.Icon->SetActive(item.Data == itemData);
        if (powerup && item.Data == itemData) _powerupDescription->SetText(powerup->Description());
    }
    // A large currency amount may have hidden the count at an earlier showing.
    _count->Object().SetActive(true);
    if (powerup) {
        _content->SetText(engine::Localization::Format(contentKey, powerup->Title()));
        _powerupDescription->Object().SetActive(true);
        _count->SetText(fmt::format("x {}", amount));
    } else if (itemData.As<CurrencyItemData>()) {
        // An item of neither kind keeps the content, description and count texts of the previous
        // showing.
        DescribeCurrency(*itemData, amount);
    }
    _title->SetText(engine::Localization::Get(titleKey));
    Show();
}

void GiftConfirmationPopup::DescribeCurrency(const ItemData& currency, int amount) {
    const bool several = amount > 1;
    const char* hardKey = several ? "VideoCurrencyContents" : "VideoCurrencyContent";
    // A name containing "Hard" has separate keys for one and for several; other currencies use one
    // key for both.
    const char* key = engine::text::Contains(currency.Name(), "Hard") ? hardKey : "VideoCurrencySoft";
    // An amount of 5 is put into the text as "5"; for 1 the text is taken as it stands.
    _content->SetText(several ? engine::Localization::Format(key, std::to_string(amount))
                              : engine::Localization::Get(key));
    _powerupDescription->Object().SetActive(false);
    _count->SetText(fmt::format("x {}", amount));
    // 99 is still shown beside the icon, while 100 hides the count and leaves the amount to the
    // content text.
    _count->Object().SetActive(amount <= LargestShownCount);
}

}  // namespace Menu
