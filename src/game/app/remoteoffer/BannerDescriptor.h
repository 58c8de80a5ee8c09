#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Authored.h"
#include "game/app/save/ISaveable.h"

namespace engine {
class Texture;
}

/// RemoteOffer::ActionType: what accepting a banner does.
NAMED_ENUM(BannerActionType, ShowScreen, BuyItem, ShowWeapon, GiveItem);

struct BannerItem {
    static void Reflect(engine::Type<BannerItem>& type);

    std::string ID;
    int Amount = 1;
    float Discount = 0;
};

/// How often one banner has been declined, and whether it was claimed.
struct BannerStatus : Framework::ISaveable {
    NESTED_ENUM(SaveTag, Id, ShowAttemps, LastShowTime, Claimed);

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

    std::string Id;
    int ShowAttemps = 0;
    engine::DateTime LastShowTime;
    bool Claimed = false;
};

/// One banner as the offers service describes it.
struct BannerDescriptor {
    static void Reflect(engine::Type<BannerDescriptor>& type);

    std::string id;
    std::string AcceptLabel = "OK";
    std::string DeclineLabel = "CLOSE";
    bool ShowDeclineButton = true;
    bool ShowDeclineConfirmation = false;
    std::string Title;
    std::string Content;
    std::string ImgURL;
    BannerActionType Action = BannerActionType::GiveItem;
    /// After so many declines it is reported as ignored.
    int MaxShowAttempts = 3;
    float ShowAttemptsInterval = 0;
    int Width = 756;
    int Height = 504;
    bool BuyInSoftCurrency = false;
    BannerItem Item;
    std::vector<BannerItem> ExtraItems;
    std::string Screen;
    std::string SubScreen;

    std::shared_ptr<BannerStatus> Status;
    engine::Ref<engine::Texture> Picture;
};
