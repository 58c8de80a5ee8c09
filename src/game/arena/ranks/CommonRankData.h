#pragma once

#include <string>
#include <vector>

#include "game/arena/PVPUser.h"

namespace engine {
class Json;
}

/// One ranked player of a rank server's answer.
struct CommonRankItem {
    /// The rank module's reader: missing numbers are -1, numbers that are no numbers 0.
    static CommonRankItem Parse(const engine::Json& json);
    /// Five lines for the log.
    std::string ToString() const;

    std::string uid;
    std::string nickname;
    int rankNum = 0;
    float score = 0;
    float scoreExt = 0;
};

/// One answer of the rank server.
struct CommonRankData {
    CommonRankItem myRank;
    std::vector<CommonRankItem> ranks;
    /// Whether the answer named the asking player's own entry.
    bool hasMyRank = false;
    /// The raw answer; empty for one that could not be read.
    std::string data;
};

/// The lists of the grade tab.
struct PVPRankSectionData {
    std::vector<PVPUser> rankTopList;
    std::vector<PVPUser> rankNormalList;
};

namespace RankAnswers {

/// Reads a rank-list answer. An empty, broken or unexpected text gives an empty answer; an entry whose uid is not a
/// non-negative decimal, or whose score or rank is no number, is left out.
CommonRankData DealArrayData(std::string text);

/// The server's score and score_ext of an upload answer, -1 each when the answer lacks them.
struct Upload {
    float score = -1;
    float scoreExt = -1;
};
Upload ReadUpload(const std::string& text);

}  // namespace RankAnswers
