/*
 * Maps banner descriptions to their field names and carries a banner's status to and from the
 * save. The descriptors are filled through reflection when RemoteOffer decodes a text, whereas
 * BannerStatus reads and writes its fields by tag. A status outlives its descriptor: RemoteOffer
 * keeps it in a list and links it to a banner with the same id.
 */
#include "game/app/remoteoffer/BannerDescriptor.h"

#include "engine/scene/Reflect.h"
#include "game/app/save/SaveUtils.h"

void BannerItem::Reflect(engine::Type<BannerItem>& type) {
    type.Field("ID", &BannerItem::ID).Field("Amount", &BannerItem::Amount).Field("Discount", &BannerItem::Discount);
}

void BannerDescriptor::Reflect(engine::Type<BannerDescriptor>& type) {
    // The names are those of the service's text, so they must keep their spelling and case: a
    // banner has "id" but an item has "ID". Status and Picture are not registered, since
    // RemoteOffer sets them at run time.
    type.Field("id", &BannerDescriptor::id)
        .Field("AcceptLabel", &BannerDescriptor::AcceptLabel)
        .Field("DeclineLabel", &BannerDescriptor::DeclineLabel)
        .Field("ShowDeclineButton", &BannerDescriptor::ShowDeclineButton)
        .Field("ShowDeclineConfirmation", &BannerDescriptor::ShowDeclineConfirmation)
        .Field("Title", &BannerDescriptor::Title)
        .Field("Content", &BannerDescriptor::Content)
        .Field("ImgURL", &BannerDescriptor::ImgURL)
        .Field("Action", &BannerDescriptor::Action)
        .Field("MaxShowAttempts", &BannerDescriptor::MaxShowAttempts)
        .Field("ShowAttemptsInterval", &BannerDescriptor::ShowAttemptsInterval)
        .Field("Width", &BannerDescriptor::Width)
        .Field("Height", &BannerDescriptor::Height)
        .Field("BuyInSoftCurrency", &BannerDescriptor::BuyInSoftCurrency)
        .Field("Item", &BannerDescriptor::Item)
        .Field("ExtraItems", &BannerDescriptor::ExtraItems)
        .Field("Screen", &BannerDescriptor::Screen)
        .Field("SubScreen", &BannerDescriptor::SubScreen);
}

void BannerStatus::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    // Anything but an object leaves the status as it was.
    if (!save.IsObject()) return;
    Id = save[SaveTag::Id].ToText();
    ShowAttemps = save[SaveTag::ShowAttemps].ToInt();
    LastShowTime = Framework::SaveUtils::LoadDateTime(save[SaveTag::LastShowTime]);
    Claimed = save[SaveTag::Claimed].ToBool();
}

Framework::SaveValue BannerStatus::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::Id, Id);
    save.Set(SaveTag::ShowAttemps, ShowAttemps);
    // A time that was never set is left out of the saved object instead of being written as the
    // earliest date.
    if (LastShowTime != engine::DateTime::MinValue()) {
        save.Set(SaveTag::LastShowTime, Framework::SaveUtils::SaveDateTime(LastShowTime));
    }
    save.Set(SaveTag::Claimed, Claimed);
    return save;
}
