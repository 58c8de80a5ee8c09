/*
 * Listens to the engine log and appends its errors to a text file in a folder named by the app id.
 * OnFirstFrame installs a listener that hands entries to ParseLog, which may report one to UZentiq
 * and then, in the editor or on a test channel, passes errors to WriteToFile. WriteToFile makes
 * the folder, sets an older log aside once, and appends.
 */
#include "game/sdk/logs/UUILogCollect.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/logs/ULogPage.h"
#include "game/tools/utilities/UPathConfig.h"

REGISTER_TYPE(UUILogCollect);

namespace {

bool MentionsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return engine::text::Contains(text, word); });
}

// Ends with a slash, so callers append the bare file name.
std::string CollectedLogFolder() {
    const engine::Device& device = engine::Device::Get();
    // The device's path is relative, and the game writes nowhere but in its own folder.
    const std::string onDevice = UPathConfig::getDirPath(UConfigType::NONE) +
                                 (device.platform == engine::RuntimePlatform::Android ? "mnt/sdcard/qzvLog/" : "");
    return fmt::format("{}{}/", device.isEditor ? UPathConfig::getDirPath(UConfigType::IMAGE) : onDevice,
                       UZentiq::appId());
}

// Must run before the append, or the new log itself would be moved. With log_back_0.txt and
// log_back_1.txt present, log.txt becomes log_back_2.txt. The key is saved even when there was no
// log to move.
void SetAsideOldLogOnce(const std::string& folder) {
    constexpr std::string_view kDoneKey = "log_version_iiiii";
    if (UPlayerUtils::GetInt(kDoneKey) != 0) return;
    engine::FileSystem& files = engine::FileSystem::Get();
    const auto backup = [&](int number) { return fmt::format("{}log_back_{}.txt", folder, number); };
    int number = 0;
    while (files.FileExists(backup(number))) ++number;
    if (files.FileExists(folder + "log.txt")) files.Rename(folder + "log.txt", backup(number));
    UPlayerUtils::Save(kDoneKey, 1);
}

}  // namespace

void UUILogCollect::OnFirstFrame() {
    _listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        // A failure to write the file is itself logged.
        if (std::exchange(_parsing, true)) return;
        // No stack trace is passed here, so on this path the level alone decides whether the entry
        // is written.
        engine::Guarded(this, [&] { ParseLog(std::string(text), "", level); });
        _parsing = false;
    });
}

void UUILogCollect::ParseLog(const std::string& condition, const std::string& stackTrace, engine::LogLevel type) {
    // The text is lowered to match the lower-case words. This report comes before the channel
    // check, so it does not depend on a test channel.
    if (NeedSendToServer && ULogPageManager::isNewSDK &&
        MentionsAny(engine::text::ToLower(condition + "\n" + stackTrace),
                    {"stackoverflowexception", "outofmemoryexception", "platformnotsupportedexception",
                     "androidjavaexception"})) {
        UZentiq::recordErrorLog(condition + "=>" + stackTrace);
    }
    if (!engine::Device::Get().isEditor && !USDKUtils::UChannelID::IsTestChannel()) return;
    if (type >= engine::LogLevel::Error || MentionsAny(stackTrace, {"Null", "Miss", "Exception"})) {
        WriteToFile(condition + "--------------" + stackTrace + "--------------");
    }
}

void UUILogCollect::WriteToFile(const std::string& message) {
    if (message.empty()) return;
    const std::string folder = CollectedLogFolder();
    engine::FileSystem::Get().CreateDirectory(folder);
    SetAsideOldLogOnce(folder);
    engine::FileSystem::Get().Append(folder + "log.txt", message + engine::DateTime::Now().ToString() + "\n\n");
}
