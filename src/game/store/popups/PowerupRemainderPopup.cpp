/*
 * Fills the reminder from the one entry of a configured list that matches the given powerup, then
 * opens it.
 */
#include "game/store/popups/PowerupRemainderPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/content/items/ItemData.h"

namespace Menu {

REGISTER_TYPE(PowerupRemainderPopup);

void PowerupRemainderPopup::Reflect(engine::Type<PowerupRemainderPopup>& type) {
    type.Base<PowerupNotice>()
        .Field("_title", &PowerupRemainderPopup::_title)
        .Field("_content", &PowerupRemainderPopup::_content)
        .Field("_description", &PowerupRemainderPopup::_description)
        .Field("_details", &PowerupRemainderPopup::_details);
}

void PowerupRemainderPopup::PowerupDetail::Reflect(engine::Type<PowerupDetail>& type) {
    type.Field("Powerup", &PowerupDetail::Powerup)
        .Field("Icon", &PowerupDetail::Icon)
        .Field("DescriptionKey", &PowerupDetail::DescriptionKey)
        .Field("ContentKey", &PowerupDetail::ContentKey);
}

// Walks the whole list instead of stopping at the match, because the icons of the other powerups
// must be switched off. A powerup without an entry leaves every icon off and the labels with their
// former texts; if it has two entries, the later one's texts stay.
void PowerupRemainderPopup::Show(engine::Ref<ItemData> powerup) {
    for (const PowerupDetail& detail : _details) {
        detail.Icon->SetActive(detail.Powerup == powerup);
        if (detail.Powerup != powerup) continue;
        _title->SetText(powerup->Title());
        _content->SetText(engine::Localization::Get(detail.ContentKey));
        _description->SetText(engine::Localization::Get(detail.DescriptionKey));
    }
    // Opened last, so the popup appears with its texts and icon already in place.
    Show();
}

}  // namespace Menu
