/*
 * Turns the command line into LaunchOptions with CLI11. The game's flags and any flags of the
 * caller go into one parser, which writes into the fields as it parses. The result is either
 * empty, meaning that the program goes on, or the status to exit with.
 */
#include "platform/desktop/launch/LaunchOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/FileSystem.h"

namespace platform {
namespace {

constexpr int kBadUsageStatus = 2;

void ReadWindowSize(const std::string& text, LaunchOptions& options) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const std::vector<std::string> sides = engine::text::Split(text, 'x');
    const int width = engine::TryParseInt(sides.front()).value_or(0);
    const int height = engine::TryParseInt(sides.back()).value_or(0);
    // A side that is no number became 0 and fails the lower bound. "800" fails because it has one
    // side, "800x600x2" because it has three.
    if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        // ValidationError is a kind of ParseError, so ParseCommandLine catches it and prints it
        // like any other bad flag.
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
    options.width = width;
    options.height = height;
}

// The parser keeps references to the fields, so the options must outlive it.
void AddGameFlags(CLI::App& app, LaunchOptions& options) {
    app.set_version_flag("--version", "Kelvora " KELVORA_VERSION);
    app.add_option("--user-dir", options.userDir, "Keep the save, preferences, settings, cache and log in one folder")
        ->type_name("DIR");
    app.add_option("--content", options.contentDir, "The built content (default: beside the program)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { ReadWindowSize(text, options); },
           "Window size (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen; Alt+Enter switches");
    app.add_option("--language", options.language, "en, zh, ... (default: the system's)")->type_name("CODE");
    // The field is optional, so that a missing flag can be told from level 0.
    app.add_option("--quality", options.quality, "Graphics level; it is remembered")
        ->check(CLI::Range(0, engine::QualitySettings::LevelCount - 1));
    app.add_flag("--verbose", options.verbose, "Show the log in the terminal");
    // A list option would otherwise also take the words that follow it. Here each value needs its
    // own --set.
    app.add_option("--set", options.fieldOverrides, "Override an authored field wherever its type is loaded")
        ->type_name("Type.field=value")
        ->allow_extra_args(false);
    app.add_option("--setting", options.settings, "Override one entry of settings.json")
        ->type_name("key=value")
        ->allow_extra_args(false);
    app.add_option("--remote-config", options.remoteConfigFile, "Cache this remote-configuration document")
        ->type_name("FILE");
    app.add_flag("--debug-keys", options.debugKeys, "Pass the debug keys on to the game");
    app.add_flag("--editor", options.editor, "Take the game's editor branches, with their stub answers");
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& addFlags) {
    CLI::App app("Kelvora, a first-person sniper game.", engine::path::FileName(argv[0]));
    AddGameFlags(app, options);
    // The caller's flags must be known before parsing, or they would be refused as unknown.
    if (addFlags) addFlags(app);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // --help and --version arrive as CLI::Success, which derives from ParseError and so must
        // be caught first. exit() prints the text and returns 0.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return kBadUsageStatus;
    }
}

}  // namespace platform
