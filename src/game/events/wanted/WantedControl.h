#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

namespace Wanted {

/// The most-wanted board.
// TODO(#14)
class WantedControl : public engine::Component, public Framework::ISaveable {
public:
    bool IsInvestigating() const { return false; }
    int NotificationCount() const { return 0; }
    engine::TimeSpan InvestigationTimeLeft() const { return {}; }
    std::string NotificationMessage() const { return {}; }
    static bool WantedEnabled() { return false; }

    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};

}  // namespace Wanted
