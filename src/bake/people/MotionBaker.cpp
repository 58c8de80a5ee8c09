/*
 * Bakes a recipe's clips into a .glb of keyed bone turns. For each clip, SampleStances builds a
 * stance per frame from the keys, with a gait or breathing on top; BakeClip has the Poser solve
 * each one and feeds the results to AddKey, which drops needless keys. The clips join the
 * armature's own model, whose node numbers the tracks use.
 */
#include <algorithm>
#include <cmath>

#include "bake/frame/Baker.h"
#include "bake/model/GltfWriter.h"
#include "bake/people/Gait.h"
#include "bake/people/Poser.h"
#include "bake/people/StanceKeys.h"
#include "engine/core/Math.h"

namespace bake {

namespace {

constexpr float DefaultFramesPerSecond = 30.0f;
constexpr float SecondsPerBreath = 3.5f;

void Breathe(float phase, float seconds, Stance& stance) {
    // Rounds to whole breaths so that a loop ends where it began: 8 seconds hold 2. A clip shorter
    // than 1.75 seconds gets none.
    const float breath = std::sin(2.0f * engine::Pi * phase * std::round(seconds / SecondsPerBreath));
    stance.torso.x -= 1.2f * breath;
    stance.head.x += breath;
}

/// The clip's stance at every frame, the first and the last included.
std::vector<Stance> SampleStances(const Recipe& clip, const Poser& poser) {
    const float seconds = clip.Float("seconds");
    const bool loops = clip.Bool("loops", false);
    Stance start;
    for (const Recipe& layer : clip["start"].Items()) start.Change(layer);
    const StanceKeys keys(start, clip.Items("keys"), seconds, loops);
    const std::optional<Gait> gait = clip.Has("gait") ? std::optional(Gait(clip["gait"], seconds)) : std::nullopt;

    // Counts the steps between frames, so 2 seconds at 30 give 61 stances. At least one step keeps
    // the divisions by it valid.
    const int frames = std::max(1, engine::RoundToInt(seconds * clip.Float("framesPerSecond", DefaultFramesPerSecond)));
    std::vector<Stance> stances;
    float shortfall = 0.0f;
    for (int frame = 0; frame <= frames; ++frame) {
        const float phase = static_cast<float>(frame) / static_cast<float>(frames);
        Stance& stance = stances.emplace_back(keys.At(phase * seconds));
        if (gait) {
            gait->Apply(phase, stance);
            shortfall = std::max(shortfall, poser.Shortfall(stance));
        } else if (loops) {
            Breathe(phase, seconds, stance);
        }
    }
    // Lowers the hips by the clip's worst shortfall in every frame, since a separate amount for
    // each would make them jitter. It starts at 0, so hips are never raised.
    for (Stance& stance : stances) stance.hips.y -= shortfall;
    return stances;
}

void AddKey(ModelTrack& track, float time, glm::vec4 value) {
    const bool flips = track.property == ModelTrack::Property::Rotation && !track.values.empty() &&
                       glm::dot(track.values.back(), value) < 0.0f;
    // A quaternion and its negative are the same rotation, but interpolating between opposite
    // signs would take the long way round.
    if (flips) value = -value;
    const size_t count = track.values.size();
    // A run of equal values needs only its first and last key: equal values at times 0, 1, 2 and 3
    // leave keys at 0 and 3.
    if (count >= 2 && track.values[count - 1] == value && track.values[count - 2] == value) {
        track.times.back() = time;
        return;
    }
    track.times.push_back(time);
    track.values.push_back(value);
}

ModelClip BakeClip(const Recipe& recipe, const Poser& poser) {
    recipe.AllowOnly({"name", "seconds", "loops", "start", "keys", "gait", "events", "framesPerSecond"});
    const std::vector<Stance> stances = SampleStances(recipe, poser);
    ModelTrack hips{.node = poser.Hips()};
    std::map<int, ModelTrack> turns;
    for (size_t frame = 0; frame < stances.size(); ++frame) {
        const float time = recipe.Float("seconds") * static_cast<float>(frame) / static_cast<float>(stances.size() - 1);
        const Poser::Pose pose = poser.Solve(stances[frame]);
        AddKey(hips, time, {pose.hipsPosition, 0.0f});
        for (const auto& [node, turn] : pose.turns) {
            ModelTrack& track = turns.try_emplace(node, ModelTrack{node, ModelTrack::Property::Rotation}).first->second;
            AddKey(track, time, {turn.x, turn.y, turn.z, turn.w});
        }
    }
    ModelClip clip{recipe.Text("name"), recipe.Bool("loops", false), {std::move(hips)}};
    for (auto& [node, track] : turns) clip.tracks.push_back(std::move(track));
    for (const Recipe& event : recipe.Items("events")) clip.events.push_back({event.Float("time"), event.Text("name")});
    return clip;
}

void BakeMotions(Job& job) {
    // Must outlive the poser, which keeps a reference to it.
    Armature armature(job);
    const Poser poser(armature, job.GetRecipe());
    for (const Recipe& clip : job.GetRecipe()["clips"].Items()) armature.model.clips.push_back(BakeClip(clip, poser));
    job.Write(job.Output() + ".glb", EncodeGlb(armature.model));
}

const Baker motionBaker{"motions", &BakeMotions};

}  // namespace

}  // namespace bake
