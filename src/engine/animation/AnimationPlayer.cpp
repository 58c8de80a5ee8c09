#include "engine/animation/AnimationPlayer.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class AnimationSystem : public System {
public:
    void Add(AnimationPlayer& player) { _players.emplace_back(player); }

    void BeforeLateSteps() override {
        std::erase(_players, nullptr);
        // By index, since an event may wake further players; they are posed before they are first drawn.
        for (size_t i = 0; i < _players.size(); ++i) {
            AnimationPlayer* player = _players[i];
            if (!player || !player->IsActiveAndEnabled()) continue;
            const float seconds = player->UsesUnscaledTime() ? Time::UnscaledDelta() : Time::Delta();
            Guarded(player, [&] { player->Advance(seconds); });
        }
    }

private:
    std::vector<Ref<AnimationPlayer>> _players;
};

}  // namespace

void AnimationPlayer::Reflect(Type<AnimationPlayer>& type) {
    type.Field("unscaledTime", &AnimationPlayer::_unscaledTime);
}

void AnimationPlayer::OnWake() {
    SystemOf<AnimationSystem>().Add(*this);
}

}  // namespace engine
