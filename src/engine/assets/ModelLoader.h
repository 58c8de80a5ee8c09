#pragma once

#include "engine/assets/ModelFile.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

/// A .glb file loads as a template; its meshes, materials and clips are the parts "Path#Name".
namespace engine {

using ModelClipMaker = Ref<Asset> (*)(const ModelFile::Clip& clip);

/// For a static initialiser: says what asset a model's animation becomes.
bool RegisterModelClipMaker(ModelClipMaker maker);

/// A template of a magenta cube.
Ref<SceneObject> StandInModel(const std::string& name);

}  // namespace engine
