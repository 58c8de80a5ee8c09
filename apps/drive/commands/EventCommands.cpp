/*
 * Sets how often a level counts as won, either to a given number or by counting up until a
 * repeatable level comes to the wanted mission code. No mission is played here.
 */
#include "apps/drive/Command.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/Session.h"
#include "game/events/generated/RepetitionLevelData.h"

namespace drive {
namespace {

// Enough for any row of a repeatable level that its weights can reach.
constexpr int kMostWinsToTry = 1000;

void CountWinsUntil(Session& session, const Arguments& arguments) {
    auto* level = dynamic_cast<RepetitionLevelData*>(&RequireLevel(session, arguments.Word(0)));
    if (!level) throw std::invalid_argument(arguments.Word(0) + " is not a repeatable level");
    const std::string& code = arguments.Word(1);
    if (arguments.Has(2)) {
        if (arguments.Word(2) != "next") throw std::invalid_argument("expected next");
        // Counting once before the first comparison makes a level that is already at CODE move on
        // to a later win that gives it again.
        level->SetNumberOfWins(level->NumberOfWins() + 1);
    }
    for (int tried = 0; tried < kMostWinsToTry; ++tried) {
        if (level->MissionCode() == code) return;
        // Reached only after a comparison, so a level already at CODE keeps its count. When the
        // search gives up, the count stays 1000 higher, or 1001 with next.
        level->SetNumberOfWins(level->NumberOfWins() + 1);
    }
    throw std::runtime_error(arguments.Word(0) + " never comes to " + code);
}

void SetWins(Session& session, const Arguments& arguments) {
    RequireLevel(session, arguments.Word(0)).SetNumberOfWins(static_cast<int>(arguments.Number(1)));
}

const Command WinsUntil("wins-until LEVEL CODE [next]",
                        "Count wins of a repeatable level until its next mission is CODE; with next, at least one",
                        CountWinsUntil);
const Command Wins("wins LEVEL COUNT", "Set how many times a level has been won", SetWins);

}  // namespace
}  // namespace drive
