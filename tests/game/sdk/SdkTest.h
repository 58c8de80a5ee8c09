/*
 * Sets up the SDK layer for tests, with a player whose belongings are a plain map and a Java side
 * that the test scripts. Start() installs the player, writes the pay table and spawns the
 * components; Send() and Answer() then play messages from Java, and the callbacks made by Into(),
 * Outcome() and Result() record what the code under test reports.
 */
#pragma once

#include "game/sdk/QVNSDKState.h"
#include "game/sdk/USDKUtils.h"
#include "game/tools/UDataSupport.h"
#include "game/tools/UPanelManager.h"
#include "support/EngineTest.h"

/// A player who owns plain counters.
class CountingBridge : public UDataSupport {
public:
    std::map<int, int> items;
    int openLevel = 8;
    engine::Callback<bool> pendingConfirmation;

    void OpenLevel(int levelTo) override { openLevel = levelTo; }
    int PassedGameLevel() const override { return openLevel; }
    int CurrentGameLevel() const override { return 105; }
    bool IsGaming() const override { return true; }
    std::string GetPakcageData() const override { return "0"; }
    int GetItemLevel(int) const override { return 1; }
    void UpgradeItemLevel(int, int) override {}
    // Looks without operator[], so asking for a count adds no entry of zero and tests can compare
    // the whole map.
    int GetItemCount(int itemId) const override { return items.contains(itemId) ? items.at(itemId) : 0; }
    void AddItemCount(int itemId, int addCount) override { items[itemId] += addCount; }
    // Takes the full amount or nothing: with 30 owned and 100 asked, it returns false and 30
    // remain.
    bool UseItemCount(int itemId, int useCount) override {
        if (GetItemCount(itemId) < useCount) return false;
        items[itemId] -= useCount;
        return true;
    }
    std::string GetItemName(int itemId) const override { return "item" + std::to_string(itemId); }
    void ShowCurrencyConfirmDialog(int, int, int, float, const std::string&, engine::Callback<bool> callback) override {
        // Nothing is answered here; the test decides by calling the stored callback. A newer
        // dialog replaces the older callback.
        pendingConfirmation = callback;
    }
};

/// The SDK layer over a scripted Java side. The store sells charges 7 (4.99) and 8 (0.99); the table also has 9.
class SdkTest : public EngineTest {
protected:
    /// `items` are the pay table's entries.
    void Start(const std::string& items = "", int appId = 1) {
        auto counters = std::make_unique<CountingBridge>();
        // Taken before the move, since UDataSupport holds the object from then on and player
        // merely borrows it.
        player = counters.get();
        UDataSupport::SetInstance(std::move(counters));
        AddFile("CFG/UDatapayConfig.json", R"({"items": [)" + items + R"(], "charges": [
            {"cId": "7", "money": "4.99"}, {"cId": "8", "money": "0.99"}, {"cId": "9", "money": "1"}]})");
        // The player and the table are in place before the components are created. The tip event
        // has to come after, because it needs the UPanelManager spawned here.
        Spawn(R"({"name": "Sdk", "children": [{"name": "_NormalRoot"}, {"name": "_PopupRoot"}], "components": [
            {"$type": "UPanelManager"},
            {"$type": "QzvPayConfig", "GPPayItems": [{"chargeId": 7, "gpName": "seven", "gpPrice": 4.99},
                {"chargeId": 8, "gpName": "eight", "gpPrice": 0.99, "isMonthly": true}]},
            {"$type": "USDKLinker", "appId": )" +
              std::to_string(appId) + "}]}");
        UPanelManager::Instance()->AddShowTipEvent(
            {engine::NoOwner, [this](const std::string& tip) { tips.push_back(tip); }});
        RunFrames();
    }

    void Send(const std::string& object, const std::string& message, const std::string& argument) {
        services.java.Post({object, message, argument});
        RunFrames();
    }
    /// Answers the last call of that method, twice in one frame and once more later, as a confused Java side might.
    void Answer(const std::string& method, std::size_t receiverArgument, const std::string& message,
                const std::string& argument) {
        // Read once before anything is sent, as handling a reply might make further calls. The
        // method must have been called at least once.
        const std::string receiver =
            services.java.CallsTo(method).at(services.java.CallsTo(method).size() - 1).Text(receiverArgument);
        // Post() runs no frame, so this reply waits and is handled together with the one from the
        // first Send().
        services.java.Post({receiver, message, argument});
        Send(receiver, message, argument);
        Send(receiver, message, argument);
    }

    /// Appends each call's arguments to `calls`.
    template <class... Args>
    static engine::Callback<Args...> Into(std::vector<std::tuple<std::decay_t<Args>...>>& calls) {
        // Arguments are stored by value even where the callback takes a reference, so they can be
        // checked later. The vector is captured by reference and must outlive the callback.
        return {engine::NoOwner, [&calls](Args... args) { calls.emplace_back(args...); }};
    }
    BoolCallback Outcome() {
        return {engine::NoOwner, [this](bool success) { outcomes.push_back(success); }};
    }
    ResultCallback Result() {
        // Drops the text and records into the same list as Outcome(), which keeps the order across
        // both.
        return {engine::NoOwner, [this](bool success, const std::string&) { outcomes.push_back(success); }};
    }

    CountingBridge* player = nullptr;
    std::vector<std::string> tips;
    std::vector<bool> outcomes;
};
