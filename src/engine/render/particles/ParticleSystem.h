#pragma once

#include <random>

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSettings.h"

namespace engine {

/// Emits and draws small pictures. It has random numbers of its own, so effects never disturb the game's.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Reflect(Type<ParticleSystem>& type);

    /// These four also reach the systems on its active descendants, unless told not to.
    void Play(bool withChildren = true);
    /// Ends the emission; what is in the air lives on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Advances by hand. From then until the next `Play`, the game's time no longer moves it.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    void SetStartSpeed(float startSpeed) { speed = Span(startSpeed); }

    Bounds WorldBounds() const override { return _bounds; }
    /// One particle of its first frame, as the quads it draws are laid out.
    void AddSampleDraws(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

protected:
    void AddDraws(DrawList& list, const View& view, const Bounds& bounds) override;
    bool IsEverywhere() const override { return aroundCamera; }

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float roll = 0;
        float spin = 0;
        Color color;
        int frame = 0;
    };

    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Restart();
    void Advance(float seconds);
    void Step(float seconds);
    void Emit(float seconds);
    Particle NewParticle();
    float Pick(Span span);
    Vector3 PickDirection(float halfAngle);
    void MeasureBounds();

    bool KeepsWorldPoints() const { return worldSpace || aroundCamera; }
    float WorldSizeOf(const Particle& particle) const;
    Vector3 WorldPointOf(const Particle& particle, const View& view) const;
    void AddQuad(const Particle& particle, const View& view);
    std::pair<Vector3, Vector3> AxesOf(const Particle& particle, Vector3 center, const View& view) const;

    std::vector<Particle> _particles;
    std::minstd_rand _random{
        static_cast<std::minstd_rand::result_type>(static_cast<unsigned>(InstanceId()) * 2654435761u)};
    /// Negative during the delay.
    float _clock = 0;
    float _owed = 0;
    bool _burstDue = false;
    bool _emitting = false;
    bool _steppedByHand = false;
    Bounds _bounds;
    Geometry _quads;
    Geometry _sample;
};

}  // namespace engine
