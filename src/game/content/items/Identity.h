#pragma once

#include <string>

/// Has a name for logs and analytics.
class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

/// Has an id that is stable across runs.
class IUniquelyIdentified {
public:
    virtual ~IUniquelyIdentified() = default;
    virtual std::string UniqueId() const = 0;
};

/// Has a title in the player's language.
class ITitled {
public:
    virtual ~ITitled() = default;
    virtual std::string Title() const = 0;
};
