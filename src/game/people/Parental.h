#pragma once

#include "engine/scene/Component.h"

/// The gore levels, on the application object. The first is always the one in force.
class Parental : public engine::Component {
public:
    using Effect = engine::Ref<engine::SceneObject>;

    /// Effect templates; an empty one means no effect of that kind.
    class Level {
    public:
        static void Reflect(engine::Type<Level>& type);

        Effect DamageHit() const { return _normalHit; }
        Effect KillHit() const { return _normalHit; }
        Effect KillCamHit() const { return _killCamHit; }
        Effect WallFX() const { return _wallFX; }
        Effect GroundFX() const { return _groundFX; }

    private:
        Effect _normalHit;
        Effect _killCamHit;
        Effect _wallFX;
        Effect _groundFX;
    };

    struct Config {
        static void Reflect(engine::Type<Config>& type);

        /// The values in force without a remote section.
        static const Config Default;

        bool GetDefaul() const;

        int EnabledLevel = 2;
        int DisabledLevel = 0;
        bool DefaultEnabled = true;
    };

    static void Reflect(engine::Type<Parental>& type);
    static Config GetConfig();

    int GetLevel() const { return 0; }
    Level GetParentalLevel() const;
    bool BloodOn() const { return false; }
    /// Stores the configured level and saves the game.
    void SetBloodOn(bool on);

private:
    std::vector<Level> _levels;
};
