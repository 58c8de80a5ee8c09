#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {
struct AtlasSprite;
class CanvasImage;
class CanvasRawImage;
class Sprite;
}  // namespace engine

/// Sets pictures by name, from the sprites that the atlas maps list. A miss indexes the maps, unless that has been
/// done.
namespace ImageUtil {

void LoadAll();
/// The same, one atlas map a frame.
engine::Routine LoadAllAync();

/// Null for a name that no atlas map lists.
const engine::AtlasSprite* GetSprite(const std::string& imageName);
bool HasImage(const std::string& imageName);
/// None when no atlas map has that name.
std::optional<std::vector<std::string>> GetSpritesAt(const std::string& folderName);
/// In the order they were first stored.
std::vector<std::string> GetSpriteWithPrefix(const std::string& prefix);

/// With an unknown name the first two keep their picture, and the raw image loses its own.
void SetSprite(engine::CanvasImage& image, const std::string& spriteName);
void SetSprite(engine::Sprite& spriteRender, const std::string& spriteName);
void SetSprite(engine::CanvasRawImage& img, const std::string& spriteName);

}  // namespace ImageUtil
