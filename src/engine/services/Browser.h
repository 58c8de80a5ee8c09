#pragma once

#include <string>

#include "engine/core/Service.h"

namespace engine {

/// Opens addresses outside the game.
class Browser : public Service<Browser> {
public:
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
