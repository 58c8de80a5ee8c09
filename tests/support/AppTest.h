#pragma once

#include "engine/scene/FieldOverrides.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/store/Store.h"
#include "game/store/packs/StoreItemPackData.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/EngineTest.h"

/// The offline publisher, on a device whose app files folder is apart from the persistent data folder.
class PublisherWithFilesFolder : public platform::OfflinePublisher {
public:
    explicit PublisherWithFilesFolder(std::string folder) : _folder(std::move(folder)) {}

    engine::JavaHandle CurrentActivity() override { return std::make_shared<Activity>(_folder); }

private:
    /// Its files folder, and that folder's path.
    struct Activity : engine::JavaObject {
        explicit Activity(std::string folder) : folder(std::move(folder)) {}
        engine::JavaValue Invoke(const std::string& method, const engine::JavaArgs&) override {
            if (method == "getFilesDir") return std::make_shared<Activity>(folder);
            if (method == "getAbsolutePath" || method == "getCanonicalPath") return folder;
            return {};
        }
        std::string folder;
    };

    std::string _folder;
};

/// The real application object over the offline publisher, without any menus.
class AppTest : public EngineTest {
protected:
    /// Quits a game that is running, and starts one. Both clocks are set when it returns.
    void Launch(engine::TimeSpan closedFor = {}, double runSeconds = 2) {
        RestartWorld();
        Start(closedFor, runSeconds);
    }
    /// Likewise, but the running game writes nothing more.
    void CrashAndLaunch() {
        Crash();
        Start({}, 2);
    }
    /// As for `--set`, from the next launch on.
    void SetForEveryLaunch(std::string assignment) { _overrides.push_back(std::move(assignment)); }
    /// From the next launch on, the save goes to this folder and the persistent data folder becomes an older place.
    void SetAppFilesFolder(std::string folder) { _filesFolder = std::move(folder); }
    void Crash() {
        services.files.CrashAt(0);
        RestartWorld();
        services.files.Recover();
    }

    static UserSelf::Profile& User() { return *App::User(); }
    static Store& Shop() { return *App::GetStore(); }
    static engine::Ref<WeaponData> Weapon(const std::string& id) {
        return engine::Resources::Load<WeaponData>("Items/Weapons/" + id);
    }
    static engine::Ref<StoreItemPackData> Pack(const std::string& name) {
        return engine::Resources::Load<StoreItemPackData>("Items/Packs/" + name);
    }

    /// Waits for the answer; real money is paid unless the setting publisher.payments declines it.
    Store::BuyResult Buy(Store::Item item, StoreCurrency currency, int quantity = 1) {
        std::optional<Store::BuyResult> answer;
        Shop().Buy(item, {engine::NoOwner, [&](Store::BuyResult result) { answer = result; }}, currency, quantity);
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value();
    }

    AppTest() { services.settings.Set("publisher.payments", std::string("Accept")); }

private:
    void Start(engine::TimeSpan closedFor, double runSeconds) {
        services.clock.Advance(closedFor);
        if (_filesFolder.empty()) {
            engine::JavaBridge::Install<platform::OfflinePublisher>();
        } else {
            engine::JavaBridge::Install<PublisherWithFilesFolder>(_filesFolder);
        }
        MountContent();
        for (const std::string& assignment : _overrides) engine::FieldOverrides::Add(assignment);
        engine::Instantiate(engine::Resources::Load<engine::SceneObject>("App"));
        RunSeconds(runSeconds);
    }

    std::vector<std::string> _overrides;
    std::string _filesFolder;
};
