#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// Offers to switch notifications on.
// TODO(#13)
class TurnOnNotificationsOfferInteractor : public engine::Component, public Framework::ISaveable {
public:
    void PresentConfirmationView(auto /*result*/, auto /*dialog*/, engine::Callback<> completed) { completed(); }
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};
