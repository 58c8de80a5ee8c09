#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class TextureWidget;
class Tween;
}  // namespace engine

/// Steps that several in-mission screens take.
namespace GameScreen {

bool BackKeyPressed();
/// The options button is kept from new players until they are through the first missions.
void ShowOptionsButtonIfDue(engine::SceneObject* button);
void ShowSelectedRegion(engine::TextureWidget* portrait);
void RestartAll(const std::vector<engine::Ref<engine::Tween>>& tweens);
void OpenVipOffer();
/// Tells the publisher how the mission ended.
void ReportGameOver(bool won, int coins);

}  // namespace GameScreen
