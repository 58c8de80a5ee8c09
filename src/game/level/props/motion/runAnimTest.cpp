/*
 * Looks the animator up once, on the first frame, then writes the speed to it on each frame after
 * that.
 */
#include "game/level/props/motion/runAnimTest.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(runAnimTest);

void runAnimTest::Reflect(engine::Type<runAnimTest>& type) {
    type.Field("speed", &runAnimTest::speed);
}

void runAnimTest::OnFirstFrame() {
    animtor = GetComponent<engine::Animator>();
}

void runAnimTest::OnFrame() {
    animtor->SetFloat("Speed", speed);
}
