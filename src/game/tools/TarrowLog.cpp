/*
 * Adds the time to a finished line and passes it to the engine log.
 */
#include "game/tools/TarrowLog.h"

#include "engine/core/DateTime.h"

void TarrowLog::Write(engine::LogLevel type, const std::string& items) {
    engine::Log::Write(type, items + "[时间: " + engine::DateTime::Now().ToString("mm:ss.ffff") + "]");
}
