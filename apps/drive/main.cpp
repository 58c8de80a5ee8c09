/*
 * Runs the game from a script, one command at a time, or checks its content, and turns a thrown
 * exception into a message and a failing exit status. main settles the options and the save
 * folder, then hands over to Play or CheckContent. A restart in Play replaces the process with a
 * new one that is told how many script lines are done, which save folder to use and what time it
 * is.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "apps/drive/Command.h"
#include "apps/drive/CommandLine.h"
#include "apps/drive/Script.h"
#include "apps/drive/check/ContentCheck.h"
#include "apps/play/Session.h"

namespace drive {
namespace {

/// A script never touches the player's own save unless it is told to.
void UseTemporaryUserDir(DriveOptions& options) {
    std::string folder = std::filesystem::temp_directory_path() / "kelvora-drive-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so the string holds the real path only
    // after this call.
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");
    options.game.userDir = folder;
    options.userDirIsTemporary = true;
}

// The words must hold at least the command's name. An unknown name is reported first, even when
// the game has already quit.
void RunLine(Session& session, const std::vector<std::string>& words) {
    const auto command = Command::Table().find(words.front());
    if (command == Command::Table().end()) throw std::invalid_argument("there is no such command (see --help)");
    static const std::set<std::string, std::less<>> afterQuitting{"restart", "quit", "until-quit"};
    if (session.IsOver() && !afterQuitting.contains(words.front())) {
        throw std::runtime_error("the game has quit");
    }
    command->second->run(session, Arguments({words.begin() + 1, words.end()}));
}

[[noreturn]] void Relaunch(std::vector<std::string> commandLine, const DriveOptions& options, int linesDone) {
    // A second restart appends a second set of these options behind the first, so the last set on
    // the line is the current one.
    commandLine.insert(commandLine.end(),
                       {"--lines-done", std::to_string(linesDone), "--user-dir", options.game.userDir, "--now",
                        engine::DateTime::UtcNow().ToRoundTripString()});
    if (options.userDirIsTemporary) commandLine.emplace_back("--temporary-user-dir");
    std::vector<char*> argv;
    argv.reserve(commandLine.size() + 1);
    // The pointers lead into the strings of commandLine, which must stay unchanged from here until
    // the call to execv.
    for (std::string& word : commandLine) argv.push_back(word.data());
    argv.push_back(nullptr);
    // execv throws away whatever the stdio buffers still hold, so output of earlier commands would
    // be lost without this.
    std::fflush(nullptr);
    // This path leads to the running program itself, whatever the working directory is. execv
    // returns only when it fails, so the throw needs no test.
    execv("/proc/self/exe", argv.data());
    throw std::runtime_error("the new process did not start");
}

void Play(const std::vector<std::string>& commandLine, const DriveOptions& options) {
    Script script(options.script, options.linesDone);
    Session session(options);
    session.RunFrames(2);
    while (const auto words = script.Next()) {
        try {
            RunLine(session, *words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}\n  {}", script.Where(), error.what()));
        }
        if (session.WantsRestart()) Relaunch(commandLine, options, script.LinesDone());
        if (words->front() == "quit") break;
    }
    session.Quit();
}

void CheckContent(DriveOptions options) {
    // The options are a copy, so main still sees its own unchanged when it cleans up.
    options.game.draw = false;
    Session session(options);
    ContentCheck check(session);
    check.CheckFiles();
    check.CheckTexts();
    // The checks of types and of keys in code read the source tree, so they are left out when no
    // checkout is given.
    if (!options.checkout.empty()) {
        check.CheckTypes(options.checkout + "/tests/uncarried");
        check.CheckKeysInCode(options.checkout + "/src/game");
    }
    for (const std::string& problem : check.Problems()) fmt::print("{}\n", problem);
    fmt::print("{} files, {} problems\n", check.FileCount(), check.Problems().size());
    // Thrown only after the whole list is printed, to make main return a failing status.
    if (!check.Problems().empty()) throw std::runtime_error("the content has problems");
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
    const std::vector<std::string> commandLine(argv, argv + argc);
    drive::DriveOptions options;
    int status = EXIT_SUCCESS;
    try {
        if (const auto early = drive::ParseOptions(commandLine, options)) return *early;
        // After a restart the folder comes in on the command line, so the save is carried on and
        // no second folder is made.
        if (options.game.userDir.empty()) drive::UseTemporaryUserDir(options);
        options.checkContent ? drive::CheckContent(options) : drive::Play(commandLine, options);
    } catch (const std::exception& error) {
        std::fflush(stdout);
        fmt::print(stderr, "kelvora-drive: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    // By now the session inside Play or CheckContent is gone, after an exception as well. The
    // error code keeps a failed removal from throwing or changing the status.
    if (options.userDirIsTemporary) std::filesystem::remove_all(options.game.userDir, ignored);
    return status;
}
