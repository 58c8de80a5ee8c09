/*
 * Supplies Chinese default texts, each of which a derived class can override on its own. The item
 * tips also receive the item's id, which the defaults ignore in favour of the name.
 */
#pragma once

#include <fmt/core.h>

#include <string>

/// The wording of the SDK layer's tips.
class ULanguageInf {
public:
    virtual ~ULanguageInf() = default;

    virtual std::string getInvalidTip() const { return "无效的操作"; }
    virtual std::string getNetErrorTip() const { return "网络异常，请检查你的网络！"; }
    virtual std::string getActivityNotOpenTip() const { return "活动暂未开启，敬请期待"; }
    virtual std::string getAddItemTip(int /*itemId*/, const std::string& name, int num) const {
        return fmt::format("恭喜你获得{0} x {1}", name, num);
    }
    // The number is worded as a level: "A" and 3 give "恭喜你升级 A x 3级".
    virtual std::string getUpgradeTip(int /*itemId*/, const std::string& name, int num) const {
        return fmt::format("恭喜你升级 {0} x {1}级", name, num);
    }
    virtual std::string getOpenLevelTip(int num) const { return fmt::format("恭喜你解锁关卡到 {0}", num); }
    virtual std::string getOpenAllLevelTip() const { return "恭喜你解锁所有关卡"; }
    // "A" and 3 give "消耗 A x 3"; the number is the amount spent, without a sign.
    virtual std::string getCostItemTip(int /*itemId*/, const std::string& name, int num) const {
        return fmt::format("消耗 {0} x {1}", name, num);
    }
    virtual std::string getSensitivewordTip() const { return "用户名带有敏感词，请重新输入！"; }
};
