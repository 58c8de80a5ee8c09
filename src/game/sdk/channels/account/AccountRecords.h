#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/sdk/SdkCallbacks.h"
#include "game/sdk/answers/GRewardItem.h"

namespace engine {
class Json;
}

struct DynamicChargeItem {
    std::string skuId;
    std::vector<GRewardItem> items;
    std::string imgUrl;
};

/// A time-limited offer from the publisher.
struct DynamicCharge {
    engine::DateTime endTime;
    engine::DateTime now;
    std::string icon;
    std::vector<DynamicChargeItem> skus;
};

using DynamicChargeCallback = engine::Callback<const std::optional<DynamicCharge>&>;
/// The answer's text and its lines; both are empty for a refused code.
using GiftCodeCallback = engine::Callback<const std::string&, const std::vector<GRewardItem>&>;

/// Another user of the platform.
struct ThirdUser {
    void Parse(const engine::Json& map);
    std::string ToString() const;

    std::string id, name, gender, locale, avatar;
    int score = 0;
};
