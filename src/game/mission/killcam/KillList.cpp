/*
 * Keeps the kills of a shot and gives each person an X-ray double, a skeleton parented to them
 * whose animator copies the controller, parameters and current state of theirs. Entries are added
 * first and doubled next; the speed and dissolve calls pass over an entry that has no double. The
 * two static preparation calls touch no entries and can run before there is a shot.
 */
#include "game/mission/killcam/KillList.h"

#include "engine/animation/Animator.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/mission/killcam/KillModel.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"
#include "game/people/PersonTarget.h"

namespace {

constexpr std::string_view DoublePath = "骷髅/骷髅身体";

void Mirror(engine::Animator& twin, engine::Animator& original) {
    twin.SetController(original.Controller());
    for (const engine::Animator::Parameter& parameter : original.Parameters()) {
        if (parameter.kind == engine::Animator::Parameter::Kind::Trigger) {
            // A pending trigger is cleared, not copied: left set, it could start a transition in
            // the original that the twin never makes, and the two poses would part.
            original.ResetTrigger(parameter.name);
        } else {
            twin.SetFloat(parameter.name, original.GetFloat(parameter.name));
        }
    }
    const engine::Animator::StateInfo state = original.CurrentState();
    // The twin joins the clip where the original is, so a person 0.4 of the way through a fall
    // gets a double that starts at 0.4, not at the beginning.
    twin.Play(state.name, state.normalizedTime);
    twin.SetSpeed(original.Speed());
}

}  // namespace

void KillList::Add(const Player::HitInfo& hitInfo) {
    _entries.push_back({hitInfo, hitInfo.person->GetAnimator()});
}

// The result points into the vector, so it must not be kept across Add or Clear.
const KillPersonInfo* KillList::Find(const engine::Animator* targetAnimator) const {
    const auto entry = std::ranges::find_if(
        _entries, [&](const KillPersonInfo& kill) { return kill.targetAnimator == targetAnimator; });
    return entry != _entries.end() ? &*entry : nullptr;
}

void KillList::ShowKIllModel() {
    for (KillPersonInfo& kill : _entries) {
        // The person may be gone by now; such an entry stays without a double, which the later
        // calls test for.
        if (!kill._hitInfo.person) continue;
        const engine::SceneObject& model = kill._hitInfo.person->Model()->Object();
        kill.killModel = engine::Instantiate(engine::Resources::Load<engine::SceneObject>(DoublePath), model.Position(),
                                             model.Rotation(), &kill._hitInfo.person->Object());
        kill.killModel->SetLocalScale(model.LocalScale());
        kill.killModel->GetComponent<KillModel>()->Hide();
        kill.killAnimator = kill.killModel->AddComponent<engine::Animator>();
        Mirror(*kill.killAnimator, *kill.targetAnimator);
    }
}

void KillList::PrepareDoubles() {
    if (const engine::Ref<KillModel> skeleton = engine::Resources::Load<KillModel>(DoublePath))
        skeleton->PrepareDraws();
}

void KillList::PrepareDissolves() {
    // The winning shot kills a target, who dissolves in a form of the skin's shader that nothing drew before. Readying
    // everyone would cost the load a tenth of a second in a crowded mission, for bystanders it seldom shows.
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
        // Inactive objects are included, so that targets switched on later in the mission are
        // readied too.
        for (const auto& target : root->GetComponentsInChildren<PersonTarget>(engine::Inactive::Include)) {
            const engine::Ref<Person::Person> person = target->GetComponent<Person::Person>();
            if (person && person->Model()) engine::GraphicsDevice::PrepareDraws(person->Model()->Object());
        }
    }
}

void KillList::SetSpeed(float speed, const Person::Person* person) {
    for (const KillPersonInfo& kill : _entries) {
        // Only the double's animator changes speed here; the person's own keeps the speed it had.
        if (kill.killAnimator && kill._hitInfo.person == person) kill.killAnimator->SetSpeed(speed);
    }
}

void KillList::StartDissolve() {
    for (const KillPersonInfo& kill : _entries) {
        if (kill.killModel)
            kill._hitInfo.person->Model()->ChangeMaterial(kill._hitInfo.HitObject(), kill._hitInfo.localPoint);
    }
}
