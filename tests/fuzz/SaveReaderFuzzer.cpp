// Any bytes must decode without a crash or a hang, and what they give must survive being written again.
#include <cstdint>
#include <cstdlib>

#include "game/app/save/SaveDocument.h"
#include "game/app/save/SaveUtils.h"

namespace {

void ReadEveryShape(const Framework::SaveValue& value) {
    value.ToInt();
    value.ToLong();
    Framework::SaveUtils::LoadDateTime(value);
    Framework::SaveUtils::LoadTimeSpan(value);
    for (const Framework::SaveEntry& entry : value.Entries()) ReadEveryShape(entry.value);
    for (const Framework::SaveValue& element : value.Elements()) ReadEveryShape(element);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Framework::SaveDocument;
    const auto document = SaveDocument::FromFileBytes({reinterpret_cast<const char*>(data), size}, "key");
    if (!document) return 0;
    ReadEveryShape(document->Root());
    if (SaveDocument::FromFileBytes(document->ToFileBytes("key"), "key")->IsDamaged()) std::abort();
    return 0;
}
