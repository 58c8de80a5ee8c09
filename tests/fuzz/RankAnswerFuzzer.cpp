// Any answer of the rank server must read as a list or an upload without a crash, and what it gives must be usable.
#include <cstdint>
#include <cstdlib>

#include "game/arena/ranks/CommonRankData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CommonRankData list = RankAnswers::DealArrayData(text);
    for (const CommonRankItem& item : list.ranks) {
        if (item.uid.empty()) std::abort();
        item.ToString();
    }
    if (list.hasMyRank) list.myRank.ToString();
    RankAnswers::ReadUpload(text);
    return 0;
}
