/*
 * Creates a coin at its origin and moves it along a curve to its target. Fly makes one step per
 * call, and subclasses decide when to call it; StartFromHere sets the point it leaves from.
 */
#include "game/hud/widgets/FlyingCoin.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "game/app/utils/SceneUtils.h"

void FlyingCoin::Reflect(engine::Type<FlyingCoin>& type) {
    type.Field("_flipSpeed", &FlyingCoin::_flipSpeed)
        .Field("_coinMoveTime", &FlyingCoin::_coinMoveTime)
        .Field("_coinCurve", &FlyingCoin::_coinCurve)
        .Field("_offSet", &FlyingCoin::_offSet);
}

engine::Ref<FlyingCoin> FlyingCoin::Launch(const engine::Ref<FlyingCoin>& original, engine::SceneObject& origin,
                                           engine::SceneObject& target) {
    const auto coin = engine::Instantiate(original, &origin);
    Utils::ResetLocal(coin->Object());
    coin->SetTarget(&target);
    return coin;
}

void FlyingCoin::OnFirstFrame() {
    Object().SetLocalPosition(engine::Vector3(0));
    StartFromHere();
    const auto flip = GetComponent<engine::ClipPlayer>();
    for (auto& state : flip->States()) state.speed = _flipSpeed;
    flip->Play();
}

void FlyingCoin::Fly() {
    if (time >= _coinMoveTime) {
        // The hook runs before the object is destroyed, so an override can still use the coin.
        OnArrived();
        engine::Destroy(&Object());
        return;
    }
    // The target's position is read in each step, so a moving target is followed. Time advances
    // afterwards, so the first step uses the curve's value at 0.
    Object().SetPosition(
        engine::Lerp(initalPos, _target->Position() + _offSet, _coinCurve.Evaluate(time / _coinMoveTime)));
    time += engine::Time::PhysicsDelta();
}
