#pragma once

#include "engine/scene/Component.h"

/// On a button that opens the store: reports from where.
class StoreAnalytics : public engine::Component {
public:
    static void Reflect(engine::Type<StoreAnalytics>& type);

    void ButtonClicked() const;

private:
    std::string _location;
};
