#pragma once

#include "engine/core/Clock.h"
#include "engine/services/Browser.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "support/FakeJava.h"
#include "support/FakeWeb.h"
#include "support/FaultyFileSystem.h"

namespace test {

class FakeBrowser : public engine::Browser {
public:
    std::vector<std::string> opened;

    void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

/// Installs a fresh fake of every service for as long as it lives, with a temporary user folder and a seeded
/// random source. The clock starts on Wednesday 2027-03-03 at 12:00 UTC, which is also the local time.
struct FakeServices {
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;
    ~FakeServices();

    /// The device's persistent data path.
    const std::string userFolder;
    engine::ManualClock& clock;
    engine::Device& device;
    engine::Preferences& preferences;
    engine::Settings& settings;
    FaultyFileSystem& files;
    FakeWeb& web;
    FakeJava& java;
    FakeBrowser& browser;
};

}  // namespace test
