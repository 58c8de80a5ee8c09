#include "platform/publisher/AdStandIn.h"

#include "engine/services/Settings.h"
#include "engine/services/Web.h"
#include "engine/widgets/text/Localization.h"
#include "platform/publisher/OutcomeSetting.h"

namespace platform {
namespace {

const OutcomeSetting<AdStandIn::Outcome> kAdOutcome("publisher.videos");
/// The cross-promotion entries, as the ad network lists them.
const engine::Setting<std::string> kPromotions("publisher.promotions", "[]");

constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 3;

/// Every answer about an ad begins with its kind.
std::string AdKindText(bool rewarded) {
    return rewarded ? "1" : "0";
}

}  // namespace

AdStandIn::AdStandIn() : StandInClass("ad.AdSDKApi"), _outcome(kAdOutcome.Get()) {
    Define("ShowWithCallbackName", [this](const JavaCall& call) { Show(call.Get<int>(0) < 0, call.Text(1)); });
    const std::string ready = _outcome == Outcome::None ? "0" : "1";
    DefineAnswer("isVideoReadyT", 0, "OnResult", ready);
    DefineAnswer("isAdReadyT", 1, "OnResult", ready);
    DefineAnswer("ShowBanner", 3, "OnNoData", AdKindText(false));
    DefineAnswer("ShowNative", 5, "OnNoData", AdKindText(false));
    DefineConstant("hasAdType", true);
    DefineConstant("isLimit", _outcome == Outcome::Limit);
    DefineConstant("GetPushDataJson", kPromotions.Get());
    DefineConstant("getVideoPosInfo", "[]");
}

void AdStandIn::Show(bool rewarded, const std::string& receiver) {
    const std::string kind = AdKindText(rewarded);
    if (_card) return Answer(receiver, "OnPlaying", kind);
    switch (engine::Web::Get().IsReachable() ? _outcome : Outcome::None) {
        case Outcome::Show: return ShowCard(rewarded, receiver);
        case Outcome::Complete: return Answer(receiver, "OnSuccess", kind);
        case Outcome::Skip: return Answer(receiver, "OnSkip", kind);
        case Outcome::None: return Answer(receiver, "OnNoData", kind);
        case Outcome::Fail: return Answer(receiver, "OnFail", kind);
        case Outcome::Limit: return Answer(receiver, "OnLimit", kind);
        case Outcome::Cooldown: return Answer(receiver, "OnCD", kind + "_30");
    }
}

void AdStandIn::ShowCard(bool rewarded, const std::string& receiver) {
    // An interstitial has been shown however it ends.
    _card = PublisherSheet::Open("SDK/VideoCard", [rewarded, receiver](bool watched) {
        Answer(receiver, watched || !rewarded ? "OnSuccess" : "OnSkip", AdKindText(rewarded));
    });
    if (!_card) return Answer(receiver, "OnFail", AdKindText(rewarded));

    const auto notes = engine::text::Split(engine::Localization::Get("PublisherFieldNotes"), '|');
    _card->SetTexts(notes.at(_cardsShown++ % notes.size()),
                    engine::Localization::Get(rewarded ? "PublisherVideoNote" : "PublisherAdNote"));
    _card->CountDown(rewarded ? kVideoSeconds : kInterstitialSeconds);
}

}  // namespace platform
