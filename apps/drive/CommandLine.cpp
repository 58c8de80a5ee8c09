/*
 * Turns the command line into DriveOptions in up to two passes. The first finds the script's path;
 * if there is one, the leading `flags` lines of that file are put in right after the program's
 * name, and the second pass parses the result from fresh defaults. Single-valued options keep
 * their last value, so what was typed beats what the script asks for.
 */
#include "apps/drive/CommandLine.h"

#include <CLI/CLI.hpp>

#include "apps/drive/Command.h"
#include "apps/drive/Script.h"

namespace drive {
namespace {

const Command Flags("flags FLAG...", "At the top of a script file: flags that it needs",
                    [](Session&, const Arguments&) {});

void AddDriveFlags(CLI::App& app, DriveOptions& options) {
    app.description("Plays Kelvora by a script, off-screen and on a virtual clock.");
    app.footer(Command::HelpText());
    app.add_option("script", options.script, "The script (default: standard input)");
    app.add_option("--scene", options.scene, "Start in this scene (default: Main); \"\" for none");
    // Each --mount takes one DIR and may be repeated. Without that limit, a script name after the
    // directory would be taken as another directory.
    app.add_option("--mount", options.mounts, "More built content")->type_name("DIR")->allow_extra_args(false);
    app.add_option("--seed", options.seed, "For the random source (default: 1)");
    app.add_option("--now", options.now, "Where the clock starts (default: " + options.now + ")");
    app.add_flag_callback(
        "--no-draw", [&options] { options.game.draw = false; }, "Run without GL; screenshots are skipped");
    app.add_flag("--draw-all", options.drawEveryFrame, "Draw every frame, not only those of screenshots");
    app.add_flag("--check-content", options.checkContent, "Load and check all content instead of playing");
    app.add_option("--checkout", options.checkout, "With --check-content: also check it against these sources")
        ->type_name("DIR");
    app.add_option("--lines-done", options.linesDone)->group("");
    app.add_flag("--temporary-user-dir", options.userDirIsTemporary)->group("");

    // A later flag overrides an earlier one: the command line a script's, and a restart's both.
    for (CLI::Option* option : app.get_options()) {
        // Options that gather several values, such as --mount, are left alone and keep them all,
        // the script's as well as the command line's.
        if (option->get_items_expected_max() <= 1 && option->nonpositional()) option->take_last();
    }
}

std::optional<int> Parse(const std::vector<std::string>& words, DriveOptions& options) {
    std::vector<const char*> argv;
    argv.reserve(words.size());
    for (const std::string& word : words) argv.push_back(word.c_str());
    // The reset has to come before the flags are added: the second pass must not inherit values
    // from the first, and the help quotes options.now as its default.
    options = {};
    options.game.offscreen = true;
    return platform::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options.game,
                                      [&](CLI::App& app) { AddDriveFlags(app, options); });
}

std::vector<std::string> FlagsOf(const std::string& path) {
    std::vector<std::string> flags;
    Script script(path, 0);
    // Stops at the first line with words that is another command, so a `flags` line further down
    // adds nothing.
    for (auto words = script.Next(); words && words->front() == "flags"; words = script.Next()) {
        flags.insert(flags.end(), words->begin() + 1, words->end());
    }
    return flags;
}

}  // namespace

std::optional<int> ParseOptions(const std::vector<std::string>& commandLine, DriveOptions& options) {
    if (const auto status = Parse(commandLine, options); status || options.script.empty()) return status;
    std::vector<std::string> words = commandLine;
    const std::vector<std::string> flags = FlagsOf(options.script);
    // With "--seed 3" in the script, "drive a.txt --seed 5" becomes "drive --seed 3 a.txt --seed
    // 5", and the seed is 5.
    words.insert(words.begin() + 1, flags.begin(), flags.end());
    return Parse(words, options);
}

}  // namespace drive
