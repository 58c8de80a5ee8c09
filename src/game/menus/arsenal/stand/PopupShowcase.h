#pragma once

#include <string_view>

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

/// What every popup that shows a weapon's model needs.
namespace Menu {

class PopupWindow;

void RestartClip(engine::ClipPlayer& player, std::string_view clip, float speed = 1);

/// Once a frame: keeps a clip going in real time while the game is paused or slowed.
void AdvanceInRealTime(engine::ClipPlayer& player, std::string_view clip);

/// Once a frame: a camera draws over every popup, so it may only be on while its own is the topmost.
void ShowOnlyOnTop(engine::Camera& camera, const PopupWindow* popup);

}  // namespace Menu
