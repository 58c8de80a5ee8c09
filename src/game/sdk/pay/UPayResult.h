#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

/// Paid; another charge is running; no price; failed; too few coins; too few diamonds.
NAMED_ENUM(UPayResultCode, 计费成功 = 1, 计费中 = 2, 配置未找到 = 3, 计费失败 = 4, 金币不足 = 5, 钻石不足 = 6);
/// Upgrade; buy; raise to the top level at once.
NAMED_ENUM(UDealPayReason, 升级, 购买, 一键满级);
/// How a deal was paid: free, coins, diamonds, materials, real money.
enum class UPayType { 无, 金币, 钻石, 材料, 计费点 };

/// The payment SDK's own answer. Only success counts as paid.
enum class UPaymentResultCode {
    PAYMENT_SUCCESS = 1,
    PAYMENT_FAILED = 2,
    PAYMENT_NORESULT = -1,
    PAYMENT_CANCEL = -9,
    PAYMENT_OPERATORE_CANCEL = 4
};

struct UPayResult {
    bool IsPaid() const { return code == UPayResultCode::计费成功; }

    UPayResultCode code = UPayResultCode::计费成功;
    std::string message;
};

/// The first number is the price, or the charge id for real money; the second is the UPayType. A refusal has -1 and -1.
using UPayCallback = engine::Callback<const UPayResult&, int, int>;
