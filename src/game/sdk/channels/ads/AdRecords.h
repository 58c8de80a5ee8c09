#pragma once

#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "game/sdk/SdkCallbacks.h"

namespace engine {
class Json;
}

/// An interstitial, a rewarded video, or the publisher's app wall.
NAMED_ENUM(PushType, AD = 0, Video = 1, QVNWall = 3);
NAMED_ENUM(AdPlayResultCode, 成功, VIP跳过, CD, 上限, 其他广告播放中, 无数据, 跳过, 未知);

/// The number is the cooldown left in seconds, or the app wall's reward.
using AdCallback = engine::Callback<bool, PushType, AdPlayResultCode, int>;

/// One cross-promotion entry.
struct GameShowData {
    /// Nothing unless it is an object with an integer "id".
    static std::optional<GameShowData> Parse(const std::string& text);
    static std::optional<GameShowData> FromJson(const engine::Json& json);

    /// Reports a click on the entry.
    void clickEvt(int position) const;

    int id = 0;
    std::string title, icon, description, downloadUrl, img, banner, packageName;
    bool isHorizontal = false;
    /// Where the game has stored the icon.
    std::string logoFilePath;
};

using GameShowList = std::optional<std::vector<GameShowData>>;
using PromotionCallback = engine::Callback<const GameShowList&>;
