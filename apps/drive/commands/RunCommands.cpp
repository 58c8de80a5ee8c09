#include "apps/drive/Command.h"
#include "apps/drive/Session.h"

namespace drive {
namespace {

const Command WaitCommand("wait SECONDS", "Let the game run", [](Session& session, const Arguments& arguments) {
    session.RunSeconds(arguments.Number(0));
});

const Command RestartCommand("restart [HOURS later]", "Quit, and go on in a new process",
                             [](Session& session, const Arguments& arguments) {
                                 const float hours = arguments.Has(0) ? arguments.Number(0) : 0;
                                 session.Restart();
                                 session.Clock().Advance(engine::TimeSpan::FromHours(hours));
                             });

const Command QuitCommand("quit", "Quit, as the script's end does",
                          [](Session& session, const Arguments&) { session.Quit(); });

}  // namespace
}  // namespace drive
