#pragma once

#include "engine/scene/Component.h"

class LevelData;

/// Slows a person's path and shots for each recent fail of a player whose weapon is good enough.
class DecelerateOnRetry : public engine::Component {
public:
    static void Reflect(engine::Type<DecelerateOnRetry>& type);

protected:
    void OnWake() override;

private:
    float _factor = 1;
    int _maxRetries = 5;
    float _additiveTimeToKillPlayer = 2.5f;
    engine::Ref<LevelData> _currentLevel;
};

/// Takes its object out of the mission for a player who keeps failing with a weapon that is good enough.
class HideOnRetry : public engine::Component {
public:
    static void Reflect(engine::Type<HideOnRetry>& type);

protected:
    void OnFirstFrame() override;

private:
    int _retriesToHide = 0;
};

/// For tools that check a mission's set-up.
class ValidationFailedException : public std::runtime_error {
public:
    explicit ValidationFailedException(const std::string& message = {}, std::exception_ptr cause = nullptr)
        : std::runtime_error(message), inner(std::move(cause)) {}

    std::exception_ptr inner;
};
