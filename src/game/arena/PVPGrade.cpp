/*
 * Maps a rank score to a grade, and a grade to its tier and division through its place among the
 * enum's entries. This relies on five entries per tier, declared from lowest to highest.
 */
#include "game/arena/PVPGrade.h"

namespace PVPGrades {

namespace {

constexpr int kGradesPerTier = 5;

int IndexOf(PVPGrade grade) {
    const auto entries = engine::EnumTable::Of<PVPGrade>().Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].value == static_cast<int>(grade)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// The scan takes the first ceiling that reaches the score: 100 is still 青铜5, 101 is 青铜4.
PVPGrade Of(int score) {
    for (const PVPGrade grade : engine::EnumValues<PVPGrade>()) {
        if (static_cast<int>(grade) >= score) return grade;
    }
    return PVPGrade::青铜5;
}

int Tier(PVPGrade grade) {
    const int index = IndexOf(grade);
    return index < 0 ? -1 : index / kGradesPerTier;
}

// 白银3 has index 7, so its tier is 7 / 5 = 1 and its division 5 - 2 = 3.
int Division(PVPGrade grade) {
    const int index = IndexOf(grade);
    return index < 0 ? 0 : kGradesPerTier - index % kGradesPerTier;
}

}  // namespace PVPGrades
