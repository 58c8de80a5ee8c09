#pragma once

#include <array>
#include <string>

#include "engine/core/Enum.h"

/// A grade of the arena: a tier and a division, 5 the lowest and 1 the highest. The value is the highest rank score
/// that still belongs to the grade; the last grade has no ceiling.
NAMED_ENUM(PVPGrade, 青铜5 = 100, 青铜4 = 200, 青铜3 = 300, 青铜2 = 400, 青铜1 = 500, 白银5 = 600, 白银4 = 700,
           白银3 = 800, 白银2 = 900, 白银1 = 1000, 黄金5 = 1100, 黄金4 = 1200, 黄金3 = 1300, 黄金2 = 1400, 黄金1 = 1500,
           白金5 = 1600, 白金4 = 1700, 白金3 = 1800, 白金2 = 1900, 白金1 = 2000, 钻石5 = 2100, 钻石4 = 2200,
           钻石3 = 2300, 钻石2 = 2400, 钻石1 = 2500, 精英5 = 2600, 精英4 = 2700, 精英3 = 2800, 精英2 = 2900,
           精英1 = 3000, 大师5 = 3100, 大师4 = 3200, 大师3 = 3300, 大师2 = 3400, 大师1 = 3500, 王者5 = 3600,
           王者4 = 3700, 王者3 = 3800, 王者2 = 3900, 王者1 = 2147483647);

/// One match of a promotion series.
NAMED_ENUM(PVPUpgradeInfo, 没打 = 0, 胜利 = 1, 失败 = 2);

using PVPUpgradeMarks = std::array<PVPUpgradeInfo, 3>;

namespace PVPGrades {

/// The first grade that is not below the score; 100 if none is.
PVPGrade Of(int score);
/// 0 for bronze to 7 for king; -1 for a value that is no grade.
int Tier(PVPGrade grade);
/// 5 (lowest) to 1 (highest); 0 for a value that is no grade.
int Division(PVPGrade grade);

}  // namespace PVPGrades
