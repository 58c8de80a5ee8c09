/*
 * Bakes a sound recipe into a WAV file: it names the keys a recipe may have, mixes it down and
 * writes the bytes.
 */
#include "bake/frame/Baker.h"
#include "bake/sound/Mixdown.h"

namespace bake {
namespace {

void BakeSound(Job& job) {
    const Recipe& recipe = job.GetRecipe();
    recipe.AllowOnly({"baker", "output", "length", "loop", "stereo", "loudness", "voices", "echoes", "reverb"});
    job.Write(job.Output() + ".wav", sound::ToWav(sound::MixDown(recipe)));
}

const Baker soundBaker{"sound", &BakeSound};

}  // namespace
}  // namespace bake
