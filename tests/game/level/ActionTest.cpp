/*
 * Checks how event patterns match, how lists of action steps run, and how two components respond
 * to being enabled again. Perform splices JSON steps into a stage object, starts its action with
 * that object as sender, and hands back the component that records what the steps reached. Steps
 * run on later frames, so a test has to run frames before it reads the record.
 */
#include "game/level/events/Action.h"
#include "game/level/events/rules/EventToAction.h"
#include "game/level/events/timers/TimedDestroy.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

// The receiving end of the steps: they find Note and Measure by the names registered here, and the
// action itself is read from JSON as a field.
struct Puppeteer : engine::Component {
    static void Reflect(engine::Type<Puppeteer>& type) {
        type.Field("action", &Puppeteer::action)
            .Method("Note", &Puppeteer::Note)
            .Method("Measure", &Puppeteer::Measure);
    }
    void Note(std::string note) { notes.push_back(std::move(note)); }
    void Measure(float value) { measured = value; }

    Mission::Action action;
    std::vector<std::string> notes;
    float measured = 0;
};
REGISTER_TYPE(Puppeteer);

class ActionTest : public EngineTest {
protected:
    ActionTest() { Make<EventManager>(); }

    engine::Ref<Puppeteer> Perform(const std::string& steps) {
        // The steps go unchanged into the Actions array, so several of them are passed as one
        // string with commas between. Prop is there to be named as a target.
        const auto object = Spawn(R"({"name": "Stage", "children": [{"name": "Prop"}],
                                      "components": [{"$type": "Puppeteer", "action": {"Actions": [)" +
                                  steps + "]}}]}");
        const auto puppeteer = object->GetComponent<Puppeteer>();
        puppeteer->action.PerformAction(object);
        return puppeteer;
    }
};

TEST_F(ActionTest, PatternsMatchByTypeLivingSenderAndPrefix) {
    using enum EventManager::EventType;
    const auto sender = engine::SceneObject::Create("Sender");
    // Parameters after the pattern's own are ignored, so "open" accepts "open", "wide"; the
    // comparison minds case, and an event with no parameters fails.
    const EventManager::Event pattern{Custom, sender, {"open"}};
    EXPECT_TRUE(pattern.VerifyTo({Custom, sender, {"open", "wide"}}));
    EXPECT_FALSE(pattern.VerifyTo({Custom, sender, {"Open"}}));
    EXPECT_FALSE(pattern.VerifyTo({Custom, sender, {}}));
    EXPECT_FALSE(pattern.VerifyTo({Fired, sender, {"open"}}));
    EXPECT_FALSE(pattern.VerifyTo({Custom, nullptr, {"open"}}));
    // The reference to a destroyed sender reads as null, so the pattern now accepts the event
    // without a sender that it refused just before.
    engine::DestroyNow(sender);
    EXPECT_TRUE(pattern.VerifyTo({Custom, nullptr, {"open"}}));
}

TEST_F(ActionTest, StepsRunOnLaterFramesEachAfterItsOwnDelay) {
    const auto stage = Perform(R"({"Type": "SendMessage", "messageName": "Note", "param": "two", "delay": 2},
                                  {"Type": "SendMessage", "messageName": "Note", "param": "now"},
                                  {"Type": "CallMethod", "componentName": "Puppeteer", "messageName": "Measure",
                                   "_paramType": "Float", "param": "2.5", "delay": 1})");
    EXPECT_TRUE(stage->notes.empty());
    // Delays count from the common start and not from the step before: at 1.1 seconds the second
    // and third steps are done, while the first still waits for its 2 seconds.
    RunSeconds(1.1);
    EXPECT_THAT(stage->notes, ElementsAre("now"));
    EXPECT_EQ(stage->measured, 2.5f);
    RunSeconds(1);
    EXPECT_THAT(stage->notes, ElementsAre("now", "two"));
}

TEST_F(ActionTest, StepWithADestroyedTargetActsOnTheSenderAndAFailingOneIsOnlyLogged) {
    const auto stage = Perform(R"({"Type": "Deactivate", "Target": "Prop"})");
    // The stage carries no Gate, so this first step fails; the deactivation listed after it must
    // still happen.
    stage->action.Actions.insert(
        stage->action.Actions.begin(),
        std::make_shared<Mission::ActionElement>(Mission::ActionElement{
            .Type = Mission::ActionElement::ActionType::CallMethod, .messageName = "Open", .componentName = "Gate"}));
    stage->action.PerformAction(&stage->Object());
    // Destroyed once the action has started but before a frame runs, so the target is lost while
    // its step is pending.
    engine::DestroyNow(stage->Object().FindChild("Prop"));
    RunFrames(2);
    EXPECT_FALSE(stage->Object().IsActiveSelf());
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("Sender: Stage Target: Stage ")));
}

TEST_F(ActionTest, MisspeltStepsAreRefusedWhenRead) {
    // The fourth step names a component that Stage has but Prop lacks, the fifth leaves out the
    // argument, and the last gives text where a float is due.
    for (
        const char* step : {
            R"({"Type": "Activate", "Target": "Nowhere"})",
            R"({"Type": "SendMessage", "messageName": "Nonsense"})",
            R"({"Type": "ActivateComponent", "componentName": "Nonsense"})",
            R"({"Type": "ActivateComponent", "componentName": "Puppeteer", "Target": "Prop"})",
            R"({"Type": "CallMethod", "componentName": "Puppeteer", "messageName": "Measure"})",
            R"({"Type": "CallMethod", "componentName": "Puppeteer", "messageName": "Measure", "_paramType": "Float", "param": "x"})",
        }) {
        EXPECT_THROW(Perform(step), engine::ContentError) << step;
    }
}

TEST_F(ActionTest, RuleAnnouncesEachOfItsEnablings) {
    const auto rule = Spawn(R"({"name": "Switch", "components": [{"$type": "Puppeteer"}, {"$type": "EventToAction",
        "_triggerEvent": {"eventType": "Enable", "sender": "."},
        "_action": {"Actions": [{"Type": "SendMessage", "messageName": "Note", "param": "enabled"}]}}]})");
    const auto component = rule->GetComponent<EventToAction>();
    RunFrames(2);
    // The first note came from spawning; switching the component and then the whole object off and
    // on adds one each, which makes three.
    component->SetEnabled(false);
    component->SetEnabled(true);
    RunFrames(2);
    rule->SetActive(false);
    rule->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(rule->GetComponent<Puppeteer>()->notes, ElementsAre("enabled", "enabled", "enabled"));
}

TEST_F(ActionTest, TimedDestroyCountsAfreshFromEachEnabling) {
    const auto doomed = Spawn(R"({"name": "Doomed", "components": [{"$type": "TimedDestroy", "_time": 3}]})");
    RunSeconds(2);
    doomed->GetComponent<TimedDestroy>()->SetEnabled(false);
    RunSeconds(2);
    doomed->GetComponent<TimedDestroy>()->SetEnabled(true);
    // By now the component has been enabled for 4.9 seconds in total, more than its 3, so survival
    // shows that the count restarted.
    RunSeconds(2.9);
    EXPECT_TRUE(doomed);
    RunSeconds(0.2);
    EXPECT_FALSE(doomed);
}
