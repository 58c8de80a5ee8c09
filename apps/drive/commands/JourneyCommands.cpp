/*
 * Registers a single command that looks up the level named by its first argument, builds a
 * temporary Journey for it and calls Run within the same statement, so no journey state outlives
 * the command here.
 */
#include "apps/drive/Command.h"
#include "apps/drive/journey/Journey.h"
#include "apps/play/MissionPlay.h"

namespace drive {
namespace journey {
namespace {

const Command JourneyTo("journey-to LEVEL",
                        "From the menus, play on as a player would until that level is won: the next mission of the "
                        "map, the weapon it needs bought and upgraded with coins earned, contracts when short of them, "
                        "and waits for energy and deliveries",
                        [](Session& session, const Arguments& arguments) {
                            Journey(session, RequireLevel(session, arguments.Word(0))).Run();
                        });

}  // namespace
}  // namespace journey
}  // namespace drive
