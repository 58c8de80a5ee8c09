/*
 * Finds a boat's height by sampling the sea at two points, one ahead of its centre and one behind.
 * The waves are rings around the world's origin, scaled by the alpha of a map and moved by the
 * clock, so they need no state from frame to frame. CalculateNewPos keeps x and z, and its result
 * depends on the boat's place, its heading and the time.
 */
#include "game/level/props/vehicles/BoatBehaviour.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(BoatBehaviour);

namespace {

constexpr float BoatRestingHeight = -0.5f;
// Has to match the side of the map in pixels, since a place on the sea is scaled by it to find its
// pixel.
constexpr float WaveMapPixels = 1024;
constexpr float TallestWave = 3;
constexpr float WaveRadiansPerUnit = 0.1f;
/// Keeps a blend short of the next pixel.
constexpr float LargestShare = 0.99999f;

}  // namespace

void BoatBehaviour::Reflect(engine::Type<BoatBehaviour>& type) {
    type.Field("_heightMap", &BoatBehaviour::_heightMap).Field("_vehicleLength", &BoatBehaviour::_vehicleLength);
    type.Field("seaRadius", &BoatBehaviour::seaRadius);
}

engine::Vector3 BoatBehaviour::CalculateNewPos() {
    const engine::Vector3 position = Object().Position();
    const engine::Vector3 resting(position.x, BoatRestingHeight, position.z);
    Object().SetPosition(resting);
    const engine::Vector3 toBow = Object().Forward() * _vehicleLength;
    const float bowWave = WaveHeightAt(resting + toBow), sternWave = WaveHeightAt(resting - toBow);
    front = resting + toBow + engine::Vector3(0, bowWave, 0);
    back = resting - toBow + engine::Vector3(0, sternWave, 0);
    // With a bow wave of 1 and a stern wave of 0 the boat sits at 0.5 - 0.5 = 0.
    return {resting.x, (bowWave + sternWave) / 2 + BoatRestingHeight, resting.z};
}

float BoatBehaviour::WaveHeightAt(engine::Vector3 point) const {
    const engine::Vector2 onSea(point.x, point.z);
    // The map is centred on the origin: with the default side, x = 0 becomes 1108.93 / 2217.86 *
    // 1024 = pixel 512. Points off the map take its edge.
    const engine::Vector2 onMap = glm::clamp((onSea + seaRadius / 2) / seaRadius * WaveMapPixels, 0.0f, WaveMapPixels);
    const glm::ivec2 pixel(onMap);
    const engine::Vector2 share = glm::clamp(onMap - engine::Vector2(pixel), 0.0f, LargestShare);
    const auto row = [&](int y, float blend) {
        return engine::Lerp(_heightMap->PixelAt(pixel.x, y).a, _heightMap->PixelAt(pixel.x + 1, y).a, blend);
    };
    // Halfway between the two rows, as a blend.
    const float amplitude = engine::Lerp(row(pixel.y, share.x), row(pixel.y + 1, share.y), 0.5f);
    // Distance sets the phase, so crests lie 2 * pi / 0.1, about 63 units, apart. Adding the time
    // moves them in towards the origin.
    return amplitude *
           static_cast<float>(std::sin(WaveRadiansPerUnit * engine::Length(onSea) + engine::Time::RealNow())) *
           TallestWave;
}
