/*
 * Turns event-log records into a run of named operations with one value each. The opening, the
 * fields and the sending all go through the one virtual Put, so a platform only has to say how it
 * starts and what it does with an operation. The Java version calls the method of that name, and
 * the editor version drops it. The classes here keep no copy of a record and do not check the
 * order of calls, so callers must set fields between InitLog and SendLog.
 */
#pragma once

#include "game/sdk/channels/SdkJavaClass.h"

/// The kinds of event-log record. Only play (1), consume (2), charge (3) and page (8) records are sent.
enum class ULogType {
    // These numbers are what the log receives, as InitLog and SendLog cast the kind to int. They
    // have gaps, so give a new kind its number explicitly and leave the existing ones alone.
    死亡日志 = 1,
    消费日志 = 2,
    计费日志 = 3,
    产出日志 = 5,
    临时日志 = 6,
    点击日志 = 7,
    页面跳转日志 = 8,
    界面展示日志 = 10
};
// The name that the record kinds go by in the SDK.
using _LogType = ULogType;  // NOLINT(bugprone-reserved-identifier)

namespace QVNSDKLOG {

/// The event-log service of one platform. A record is built by InitLog, any setters, and SendLog.
class ILog {
public:
    virtual ~ILog() = default;

    /// Says in the log that this platform's back end lacks the operation.
    static void printNotImpl(std::string_view method);

    // Must run before the first Put on the Java version, since it loads the class that Put calls.
    virtual void Init() = 0;
    // The kind is not remembered, so SendLog has to be given the same one again: a charge record
    // opens with initLogT(3) and closes with sendLog(3).
    void InitLog(ULogType logType) { Put("initLogT", static_cast<int>(logType)); }
    void SendLog(ULogType logType) { Put("sendLog", static_cast<int>(logType)); }

    // In this and the setters below, the text is the Java method's name, spelling included.
    // Correcting it on this side alone would break the call.
    void SetDeathScore(int value) { Put("setDeathScore", value); }
    void SetDeathDistance(int value) { Put("setDeathDistance", value); }
    void SetDeathRoadName(int value) { Put("setDeathRoadName", value); }
    void SetDeathRevieveCount(int value) { Put("setDeathRevieveCount", value); }
    void SetDeathItemCosts(const std::string& value) { Put("setDeathItemCosts", value); }
    void SetDeathDiamondNum(int value) { Put("setDeathDiamondNum", value); }
    void SetDeathResult(int value) { Put("setDeathResult", value); }
    void SetDeathItems(const std::string& value) { Put("setDeathItems", value); }
    void SetDeathGameStar(int value) { Put("setDeathGameStar", value); }
    void SetDeathCoinCollection(int value) { Put("setDeathCoinCollection", value); }
    void SetDeathGameTime(int value) { Put("setDeathGameTime", value); }
    void SetDeathPath(int value) { Put("setDeathPath", value); }
    void SetDeathHeroId(const std::string& value) { Put("setDeathHeroId", value); }

    void SetConsumeItemId(int value) { Put("setConsumeItemId", value); }
    void SetConsumeDistance(int value) { Put("setConsumeDistance", value); }
    void SetConsumeMaxLevel(int value) { Put("setConsumeMaxLevel", value); }
    void SetConsumeCardNum(int value) { Put("setConsumeCardNum", value); }
    void SetConsumeDiamondNum(int value) { Put("setConsumeDiamondNum", value); }
    void SetConsumePath(int value) { Put("setConsumePath", value); }
    void SetConsumeHeroId(const std::string& value) { Put("setConsumeHeroId", value); }

    // The one field that is sent as a float; the others are int or text.
    void SetChargeMoney(float value) { Put("setChargeMoney", value); }
    void SetChargeMaxLevel(int value) { Put("setChargeMaxLevel", value); }
    void SetChargeId(int value) { Put("setChargeId", value); }
    void SetChargeLevel(int value) { Put("setChargeLevel", value); }
    void SetChargePath(int value) { Put("setChargePath", value); }
    void SetChargeHeroId(const std::string& value) { Put("setChargeHeroId", value); }

    void SetPageType(int value) { Put("setPageType", value); }
    void SetPageFrom(const std::string& value) { Put("setPageFrom", value); }
    void SetPageTo(const std::string& value) { Put("setPageTo", value); }
    void SetPageRemark(const std::string& value) { Put("setPageRemark", value); }

protected:
    // `operation` becomes a method name in Log_GP, so it must be the exact name of a Java method
    // taking one argument.
    virtual void Put(const char* operation, const engine::JavaValue& value) = 0;
};

}  // namespace QVNSDKLOG

class Log_Editor : public QVNSDKLOG::ILog {
public:
    void Init() override {}

protected:
    // Records composed in the editor go through the same steps as on a device and end here.
    void Put(const char*, const engine::JavaValue&) override {}
};

/// The event log through the Java class "account.log.LogAPI".
class Log_GP : public QVNSDKLOG::ILog {
public:
    void Init() override { mJava.Load("account.log.LogAPI"); }

protected:
    void Put(const char* operation, const engine::JavaValue& value) override { mJava.Call(operation, value); }

private:
    SdkJavaClass mJava;
};
