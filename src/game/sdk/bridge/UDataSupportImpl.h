#pragma once

#include "game/tools/UDataSupport.h"
#include "game/tools/language/ULanguageInf.h"

/// The game's side of the data bridge. Diamonds, coins and both energies are the profile's; any other item is a
/// counter in the preferences. The game has no item levels, and opens no levels this way.
class UDataSupportImpl : public UDataSupport {
public:
    void OpenLevel(int /*levelTo*/) override {}
    int PassedGameLevel() const override { return 0; }
    int CurrentGameLevel() const override;
    bool IsGaming() const override;
    std::string GetPakcageData() const override { return "0"; }
    int GetItemLevel(int /*itemId*/) const override { return 1; }
    void UpgradeItemLevel(int /*itemId*/, int /*levelUp*/) override {}
    int GetItemCount(int itemId) const override;
    void AddItemCount(int itemId, int addCount) override;
    bool UseItemCount(int itemId, int useCount) override;
    /// A text key.
    std::string GetItemName(int itemId) const override;
    void ShowCurrencyConfirmDialog(int itemId, int count, int chargeId, float moeny, const std::string& message,
                                   engine::Callback<bool> callback) override;
};

/// The SDK layer's tips, with the one about a refused name in the game's language.
class MyLanguageInf : public ULanguageInf {
public:
    std::string getSensitivewordTip() const override;
};
