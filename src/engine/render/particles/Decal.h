#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A flat mark on a surface: a square around its object, across the forward axis. Its size is in world units, whatever
/// the scale of the thing it sticks to.
class Decal : public Renderer {
public:
    static void Reflect(Type<Decal>& type);

    Bounds WorldBounds() const override;

    void OnEnable() override;
    void OnFirstFrame() override;

protected:
    void AddDraws(DrawList& list, const View& view, const Bounds& bounds) override;

private:
    float CurrentSize() const;

    float _size = 1;
    /// It spreads from nothing in this time.
    float _growSeconds = 0;
    /// Turned about the forward axis by chance, so that no two look alike.
    bool _randomRoll = false;
    /// When above 0, it is thrown this far ahead, onto a wall or else the ground, and shows only if it meets one.
    float _reach = 0;
    uint32_t _surfaceMask = 1;
    bool _landed = false;
    float _appearedAt = 0;
};

}  // namespace engine
