#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "platform/publisher/PublisherSheet.h"
#include "platform/publisher/StandInClass.h"

namespace platform {

/// The store: a payment opens a sheet that says it is simulated, with Buy and Cancel. Without a network the sheet
/// says that the service cannot be reached, and goes back.
class PaymentStandIn : public StandInClass {
public:
    NESTED_ENUM(Outcome, Ask, Accept, Decline);

    PaymentStandIn();

private:
    void Buy(const engine::Json& product, const std::string& receiver);

    Outcome _outcome;
    engine::Ref<PublisherSheet> _sheet;
};

}  // namespace platform
