/*
 * Builds the record that says what a spending or charge was for, and checks that it is complete.
 */
#include "game/sdk/logs/ULogData.h"

#include "game/sdk/logs/ULogPage.h"
#include "game/tools/TarrowLog.h"

ULogData ULogData::Get(int type, int forItemId, int count, int pageName) {
    return {type, forItemId, count, pageName < 1 ? ULogPageManager::Instance().TopPageId() : pageName};
}

bool ULogData::IsNullOrEmpty(const std::optional<ULogData>& data) {
    if (!data) {
        TarrowLog::Log("日志数据为空");
        return true;
    }
    // The two fields are tested separately, so a record that lacks both logs two lines.
    if (data->type <= 0) TarrowLog::Log("没有设置类型");
    if (data->forItemId <= 0) TarrowLog::Log("没有设置消费/计费是为了什么物品");
    return data->type <= 0 || data->forItemId <= 0;
}
