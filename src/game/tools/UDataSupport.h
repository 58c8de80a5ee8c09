#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace UConstants {

inline constexpr int DIAMOND_ID = 1;
inline constexpr int COIN_ID = 2;
/// The level code outside a mission.
inline constexpr int NO_LEVEL = -9999;
inline constexpr const char* PKG_PATH = "com.kelvora.";

}  // namespace UConstants

struct UInternalItem {
    int itemId = 0;
    int Count = 0;
};

/// The bridge through which the tools library and the SDK layer read and change the player's data.
class UDataSupport {
public:
    /// Null until the game installs its bridge.
    static UDataSupport* Instance() { return _instance.get(); }
    static void SetInstance(std::unique_ptr<UDataSupport> bridge) { _instance = std::move(bridge); }

    virtual ~UDataSupport() = default;

    virtual void OpenLevel(int levelTo) = 0;
    virtual int PassedGameLevel() const = 0;
    virtual int CurrentGameLevel() const = 0;
    virtual bool IsGaming() const = 0;
    virtual std::string GetPakcageData() const = 0;
    virtual int GetItemLevel(int itemId) const = 0;
    virtual void UpgradeItemLevel(int itemId, int levelUp) = 0;
    virtual int GetItemCount(int itemId) const = 0;
    virtual void AddItemCount(int itemId, int addCount) = 0;
    /// False, with nothing taken, when the player has too few.
    virtual bool UseItemCount(int itemId, int useCount) = 0;
    virtual std::string GetItemName(int itemId) const = 0;
    virtual void ShowCurrencyConfirmDialog(int itemId, int count, int chargeId, float moeny, const std::string& message,
                                           engine::Callback<bool> callback) = 0;

    int CoinCount() const { return GetItemCount(UConstants::COIN_ID); }
    void AddCoin(int count) { AddItemCount(UConstants::COIN_ID, count); }
    bool UseCoin(int count) { return UseItemCount(UConstants::COIN_ID, count); }
    int DiamondCount() const { return GetItemCount(UConstants::DIAMOND_ID); }
    void AddDiamond(int count) { AddItemCount(UConstants::DIAMOND_ID, count); }
    bool UseDiamond(int count) { return UseItemCount(UConstants::DIAMOND_ID, count); }

private:
    static inline std::unique_ptr<UDataSupport> _instance;
};
