#include "platform/publisher/PaymentStandIn.h"

#include "engine/core/NumberText.h"
#include "engine/services/Web.h"
#include "engine/widgets/text/Localization.h"
#include "platform/publisher/OutcomeSetting.h"

namespace platform {
namespace {

using engine::Json;

const OutcomeSetting<PaymentStandIn::Outcome> kPaymentOutcome("publisher.payments");

double PriceOfProduct(const Json& product) {
    return engine::ParseDouble(product.At("price").AsString());
}

constexpr const char* kCurrencyCode = "USD";

std::string PriceLabel(const Json& product) {
    return "$" + engine::ToText(PriceOfProduct(product), "F2");
}

/// The price as the game's own buttons write it from the details below: "USD 4.99", or "USD 5" for a whole amount.
std::string SheetPrice(const Json& product) {
    constexpr std::string_view kNoCents = ".00";
    std::string amount = engine::ToText(PriceOfProduct(product), "F2");
    if (amount.ends_with(kNoCents)) amount.resize(amount.size() - kNoCents.size());
    return std::string(kCurrencyCode) + " " + amount;
}

std::string TitleOfProduct(const Json& product) {
    return engine::Localization::Get(product.At("name").AsString());
}

std::string ProductDetails(const Json& products) {
    constexpr double kMicrosPerDollar = 1e6;
    Json details = Json::Object{};
    for (const Json& product : products.Items()) {
        details.Set(product.At("cId").AsString(),
                    Json::Object{{"cIndex", engine::ParseInt(product.At("cId").AsString())},
                                 {"productId", product.At("code")},
                                 {"price", PriceLabel(product)},
                                 {"price_amount_micros", std::llround(PriceOfProduct(product) * kMicrosPerDollar)},
                                 {"price_currency_code", kCurrencyCode},
                                 {"is_sub", product.At("month")},
                                 {"title", TitleOfProduct(product)},
                                 {"description", TitleOfProduct(product)}});
    }
    return details.Dump();
}

}  // namespace

PaymentStandIn::PaymentStandIn() : StandInClass("pay.Payment"), _outcome(kPaymentOutcome.Get()) {
    DefineConstant("setProducts", {});
    DefineConstant("getChargeDetailImmediate", "");
    Define("Buy", [this](const JavaCall& call) { Buy(Json::Parse(call.Text(0)), call.Text(2)); });
    Define("upgradeMonthCharge", [this](const JavaCall& call) { Buy(Json::Parse(call.Text(1)), call.Text(2)); });
    Define("GetChargesDetail", [](const JavaCall& call) {
        if (!engine::Web::Get().IsReachable()) return Answer(call.Text(1), "OnFail", "");
        Answer(call.Text(1), "OnSuccess", ProductDetails(Json::Parse(call.Text(0))));
    });
}

void PaymentStandIn::Buy(const Json& product, const std::string& receiver) {
    const auto answer = [code = product.At("code").AsString(), receiver](bool paid) {
        if (paid) return Answer(receiver, "OnSuccess", code);
        Answer(receiver, "OnFail", Json(Json::Object{{"goodsId", code}, {"msg", "not paid"}}).Dump());
    };
    const bool reachable = engine::Web::Get().IsReachable();
    if (_sheet) return answer(false);
    if (_outcome != Outcome::Ask) return answer(reachable && _outcome == Outcome::Accept);

    // Without a network the service's sheet still opens, as the player has asked for a payment: it says that it
    // cannot charge, and the refusal comes when he leaves it.
    _sheet = PublisherSheet::Open(reachable ? "SDK/PaymentSheet" : "SDK/PaymentUnreachable", answer);
    if (!_sheet) return answer(false);
    _sheet->SetTexts(TitleOfProduct(product), SheetPrice(product));
}

}  // namespace platform
