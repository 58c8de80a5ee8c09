/*
 * Keeps item counters as saved player values and JSON documents as files. The Add functions read
 * the old value, sum it within the range of int and store it through the matching Set function.
 * Both document functions get their path from ObjectFile, which may throw before a file is
 * touched.
 */
#include "game/tools/data/UStoreUtils.h"

#include "engine/core/Math.h"
#include "engine/services/FileSystem.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/tools/utilities/UPathConfig.h"

namespace UStoreUtils {
namespace {

std::string ObjectFile(const std::string& name) {
    // The name becomes part of a path, so one that leads out of the folder is refused.
    if (!engine::path::StaysInside(name)) throw engine::FileError("\"" + name + "\" is not a name for a stored object");
    return UPathConfig::getDirPath(UConfigType::NONE) + name + ".bin";
}

// Saturates, since a sum that wrapped round would turn a large count negative.
int Sum(int stored, int added) {
    // A double holds the sum of two ints exactly: 2147483647 plus 1 arrives here as 2147483648,
    // without integer overflow.
    return engine::TruncateToInt(static_cast<double>(stored) + added);
}

}  // namespace

int GetItemCount(int itemId) {
    // The prefix keeps an item's amount apart from its level, which is stored under the same id.
    return UPlayerUtils::GetInt("count_" + engine::ToText(itemId));
}

void SetItemCount(int itemId, int count) {
    UPlayerUtils::Save("count_" + engine::ToText(itemId), count);
}

void AddItemCount(int itemId, int addNum) {
    SetItemCount(itemId, Sum(GetItemCount(itemId), addNum));
}

int GetItemLevel(int itemId) {
    return UPlayerUtils::GetInt("level_" + engine::ToText(itemId));
}

void SetItemLevel(int itemId, int level) {
    UPlayerUtils::Save("level_" + engine::ToText(itemId), level);
}

void AddItemLevel(int itemId, int addLevel) {
    SetItemLevel(itemId, Sum(GetItemLevel(itemId), addLevel));
}

void SaveDataS(const std::string& saveName, const engine::Json& obj) {
    engine::FileSystem::Get().WriteAtomically(ObjectFile(saveName), obj.Dump());
}

engine::Json ReadDataS(const std::string& readName) {
    engine::FileSystem& files = engine::FileSystem::Get();
    return files.FileExists(ObjectFile(readName)) ? engine::Json::Parse(files.ReadAll(ObjectFile(readName)))
                                                  : engine::Json();
}

}  // namespace UStoreUtils
