#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

/// Bobs a boat on the waves, whose height is read from the alpha of a map of the sea.
class BoatBehaviour : public engine::Component {
public:
    static void Reflect(engine::Type<BoatBehaviour>& type);

    /// Also rests the boat at its calm height first, and keeps the two points it sampled.
    engine::Vector3 CalculateNewPos();

protected:
    void OnFirstFrame() override { OnFrame(); }
    void OnFrame() override { Object().SetPosition(CalculateNewPos()); }

private:
    float WaveHeightAt(engine::Vector3 point) const;

    engine::Ref<engine::Texture> _heightMap;
    /// From its centre to its bow.
    float _vehicleLength = 1;
    /// The side of the square that the map covers.
    float seaRadius = 2217.86f;
    /// The bow's and the stern's points on the waves, as last sampled.
    engine::Vector3 front;
    engine::Vector3 back;
};
