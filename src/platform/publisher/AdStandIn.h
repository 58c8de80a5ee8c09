#pragma once

#include "engine/core/Enum.h"
#include "platform/publisher/PublisherSheet.h"
#include "platform/publisher/StandInClass.h"

namespace platform {

/// The ad network: a rewarded video or an interstitial is a short card with a countdown and Skip.
class AdStandIn : public StandInClass {
public:
    NESTED_ENUM(Outcome, Show, Complete, Skip, None, Fail, Limit, Cooldown);

    AdStandIn();

private:
    void Show(bool rewarded, const std::string& receiver);
    void ShowCard(bool rewarded, const std::string& receiver);

    Outcome _outcome;
    engine::Ref<PublisherSheet> _card;
    int _cardsShown = 0;
};

}  // namespace platform
