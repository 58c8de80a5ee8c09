/*
 * Rotates a sprite just before a camera draws it, and steps through the tiles of its texture over
 * time. Facing hangs on the renderer's WillDraw event rather than on OnFrame, so that several
 * cameras in one frame each get their own rotation.
 */
#include "game/level/props/view/BillBoardSprite.h"

#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(BillBoardSprite);

void BillBoardSprite::Reflect(engine::Type<BillBoardSprite>& type) {
    type.Field("_animated", &BillBoardSprite::_animated).Field("_animationSpeed", &BillBoardSprite::_animationSpeed);
    type.Field("_tilesX", &BillBoardSprite::_tilesX).Field("_tilesY", &BillBoardSprite::_tilesY);
    type.Field("lockUp", &BillBoardSprite::lockUp);
}

void BillBoardSprite::OnWake() {
    GetComponent<engine::Renderer>()->WillDraw.Add(this, &BillBoardSprite::Face);
}

void BillBoardSprite::Face(engine::Camera& camera) {
    // The handler stays subscribed while the component is disabled, so it has to check for itself.
    if (!IsEnabled()) return;
    if (!lockUp) return Object().SetRotation(camera.Object().Rotation());
    const engine::Vector3 up = Object().Parent() ? Object().Parent()->Up() : Object().Up();
    // Flattening the camera's direction against the up axis leaves only a turn about that axis, so
    // the sprite does not tilt when the camera looks up or down.
    Object().SetRotation(engine::LookRotation(engine::ProjectOnPlane(camera.Object().Forward(), up), up));
}

void BillBoardSprite::OnFrame() {
    // Zero tiles would make the divisions and remainders below divide by zero.
    if (_tilesX == 0) _tilesX = 1;
    if (_tilesY == 0) _tilesY = 1;
    if (!_animated || FrameCount() <= 1) return;
    time += engine::Time::Delta() * _animationSpeed;
    // SetCurrentFrame moves the clock rather than this value, so its frame appears at the next
    // update.
    _currentFrame = engine::TruncateToInt(time) % FrameCount();
    const engine::Vector2 tile = 1.0f / engine::Vector2(_tilesX, _tilesY);
    engine::Material& material = *GetComponent<engine::Renderer>()->OwnMaterial();
    material.SetMainTextureScale(tile);
    // On a sheet of 4 by 2 tiles, frame 5 is column 1 of row 1, at an offset of (0.25, 0.5).
    material.SetMainTextureOffset(tile * engine::Vector2(_currentFrame % _tilesX, _currentFrame / _tilesX));
}
