/*
 * Picks, on the first frame, which optional people to switch on. It drops those that are missing,
 * too far away or behind the player, scales the wanted number by the quality level, and draws at
 * random when there are enough to choose from. Nobody is switched off here.
 */
#include "game/level/events/spawners/ExtraCharactersPlacer.h"

#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/delivery/Quality.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(ExtraCharactersPlacer);

void ExtraCharactersPlacer::Reflect(engine::Type<ExtraCharactersPlacer>& type) {
    type.Field("_extras", &ExtraCharactersPlacer::_extras).Field("_numExtras", &ExtraCharactersPlacer::_numExtras);
    type.Field("_maxDistance", &ExtraCharactersPlacer::_maxDistance);
}

void ExtraCharactersPlacer::OnFirstFrame() {
    _character = engine::FindComponent<Player::CharacterShooter>();
    if (!_character) return;
    const Player::CharacterShooter* player = _character.Get();
    auto candidates = _extras;
    std::erase_if(candidates, [&](const engine::SceneObject* extra) {
        if (!extra) return true;
        const engine::Vector3 offset = extra->Position() - player->Object().Position();
        // A negative dot product means behind the player; someone exactly to the side stays.
        return engine::Length(offset) > _maxDistance || engine::Dot(offset, player->Object().Forward()) < 0;
    });

    const int count = static_cast<int>(candidates.size());
    // Fractions are dropped: 7 extras at 50 percent give 3.
    _maxExtras = _numExtras * App::GetQuality()->ExtraCharactersPercent() / 100;
    if (count >= _maxExtras) {
        // Shuffles the candidates, so that taking the first ones below is a random choice.
        for (int i = 0; i < count; ++i) std::swap(candidates[i], candidates[engine::Random::Range(i, count)]);
    }
    for (int i = 0; i < std::min(count, _maxExtras); ++i) candidates[i]->SetActive(true);
}
