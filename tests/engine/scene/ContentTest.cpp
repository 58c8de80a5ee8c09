/*
 * Turns small JSON files into live objects and checks what comes out. The types registered here
 * have fields of several kinds, among them an enum, a colour, a list of records, references and
 * stored calls, so that one template exercises them together. The fixture adds that template and
 * two assets before each test, and the tests clone them, place them in scenes, override their
 * fields or add files of their own. Wrong content shows up in two ways: a scene load leaves a
 * fault to be taken, while a direct load or a bad override throws ContentError.
 */
#include <fstream>

#include "engine/scene/Binding.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/FieldOverrides.h"
#include "support/EngineTest.h"

namespace Yard {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Key : Asset {
    static void Reflect(Type<Key>& type) { type.Field("teeth", &Key::teeth).Field("twin", &Key::twin); }
    // Keeps what the twin held at the moment of enabling, since teeth read later would hide a
    // wrong order. An empty twin gives -1, and a twin whose teeth were still unread would give 0.
    void OnEnable() override { twinTeethAtEnable = twin ? twin->teeth : -1; }

    int teeth = 0;
    int twinTeethAtEnable = 0;
    Ref<Key> twin;
};

struct Lock : Component {
    // Ajar = 5 makes the last value 6, which differs from its position, 2, so a mix-up of value
    // and position would show. Its name is not ASCII, so content has to match such names too.
    NESTED_ENUM(State, Shut, Ajar = 5, 敞开);
    struct Pin {
        static void Reflect(Type<Pin>& type) { type.Field("post", &Pin::post).Field("depth", &Pin::depth); }
        Ref<SceneObject> post;
        float depth = 1;
    };

    static void Reflect(Type<Lock>& type) {
        type.Field("state", &Lock::state).Field("pins", &Lock::pins).Field("key", &Lock::key);
        type.Field("next", &Lock::next).Field("color", &Lock::color).Field("label", &Lock::label);
        // Stored calls in content find their method by this name; "Melt", which is not registered,
        // gives a fault below.
        type.Field("opened", &Lock::opened).Method("Set", &Lock::Set);
    }
    void Set(State to) { state = to; }

    State state = State::Shut;
    std::vector<Pin> pins;
    Ref<Key> key;
    Ref<Lock> next;
    Color color;
    std::string label;
    std::vector<Binding> opened;
    // Not among the reflected fields. Listeners belong to one instance, and a clone has to start
    // without them.
    Event<> Picked;
};

// Stands outside the component types and holds a value other than zero, so that a search for it by
// type shows whether the pointer was adjusted to the right part of a Padlock.
struct Rattling {
    virtual ~Rattling() = default;
    int rattles = 7;
};

/// Its authored base does not lie at the start of the object.
struct Padlock : Rattling, Lock {};

// Content spells these names with their namespace, as in "Yard.Key".
REGISTER_TYPE(Key);
REGISTER_TYPE(Lock);
REGISTER_TYPE(Padlock);

class Content : public EngineTest {
protected:
    Content() {
        // The root carries a Padlock and the child Bolt a plain Lock, so a search for Lock from
        // the root gives the Padlock. A reference to a component is written as the name of its
        // object, and "." means the object that carries the field. The stored call is to set
        // Bolt's state to 敞开, which is 6.
        AddFile("Gate.template",
                R"({"children": [{"name": "Post"}, {"name": "Bolt", "components": [{"$type": "Yard.Lock"}]}],
            "components": [{"$type": "Yard.Padlock", "state": "Ajar", "color": "#FF000080", "next": "Bolt",
                "key": "Keys/Brass", "pins": [{"post": "Post"}, {"post": ".", "depth": 2}],
                "opened": [{"target": "Bolt", "method": "Set", "argument": "敞开"}]}]})");
        // Each key names the other, and names it before its own teeth, so neither file can be
        // finished without starting on the other.
        AddFile("Keys/Brass.asset", R"({"$type": "Yard.Key", "twin": "Keys/Spare", "teeth": 4})");
        AddFile("Keys/Spare.asset", R"({"$type": "Yard.Key", "twin": "Keys/Brass", "teeth": 5})");
    }
};

TEST_F(Content, ACloneRemapsInnerReferencesSharesAssetsAndCopiesNoListeners) {
    const auto original = Resources::Load<Lock>("Gate");
    // Without a listener on the original, the check that the clone has none would prove nothing.
    original->Picked.Add([] {});
    const auto lock = Instantiate(original);

    EXPECT_EQ(lock->Object().Name(), "Gate(Clone)");
    EXPECT_EQ(lock->state, Lock::State::Ajar);
    // The last pair of digits is the alpha: hexadecimal 80 is 128.
    EXPECT_EQ(lock->color, Color::FromBytes(255, 0, 0, 128));
    // The post has to be the clone's own child, not the child of the template it was copied from,
    // whereas the key below is an asset and stays the same one.
    EXPECT_EQ(lock->pins.at(0).post, lock->Object().FindChild("Post"));
    EXPECT_EQ(lock->pins.at(1).depth, 2);
    EXPECT_EQ(lock->key, original->key);
    EXPECT_EQ(lock->GetComponent<Rattling>()->rattles, 7);
    EXPECT_FALSE(lock->Picked.HasListeners());
    EXPECT_FALSE(original->HasWoken());

    // Runs the stored call on the clone. Its target was remapped as well, so the clone's Bolt
    // becomes 6 and the template's Bolt stays Shut.
    CallAll(lock->opened);
    EXPECT_EQ(static_cast<int>(lock->next->state), 6);
    EXPECT_EQ(original->next->state, Lock::State::Shut);
}

TEST_F(Content, AssetsThatReferToEachOtherAreEnabledWhenBothAreRead) {
    const auto keys = Resources::LoadAll<Key>("Keys");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0]->AssetName(), "Brass");
    // Brass has 4 teeth and Spare 5, so each must have seen the other's number.
    EXPECT_EQ(keys[0]->twinTeethAtEnable, 5);
    EXPECT_EQ(keys[1]->twinTeethAtEnable, 4);
}

TEST_F(Content, InstancesTakeOverridesAndNamesMeanTheNearestObject) {
    // Overrides go by child name, then by component type without its namespace. Both instances
    // contain a Post and a Bolt, so a plain name could mean either one.
    AddFile("Two.scene", R"({"objects": [
        {"template": "Gate", "name": "East", "layer": 3, "overrides": {
            "Bolt": {"active": false, "Lock": {"next": "West", "pins": [{"post": "Post"}]}}}},
        {"template": "Gate", "name": "West"}]})");
    LoadScene("Two");
    const auto east = SceneObject::Find("East");
    const auto bolt = east->GetComponent<Lock>()->next;
    // The override made Bolt inactive before it could wake, yet its fields were still filled in.
    EXPECT_FALSE(bolt->HasWoken());
    EXPECT_EQ(bolt->Object().Layer(), 3);
    // Nothing inside East is called West, so the name is found further out, in the scene. "Post"
    // is found within East, although West has one too.
    EXPECT_EQ(bolt->next->Object().Name(), "West");
    EXPECT_EQ(bolt->pins.at(0).post, east->FindChild("Post"));
}

TEST_F(Content, ABadSceneNamesFilePathAndExpectationAndLeavesThePresentOne) {
    const auto survivor = SceneObject::Create("Survivor");
    // Pairs of a wrong field and the end of the message it must give. A list entry is named by its
    // index from zero, so the faulty second pin is [1]. "Twin" is reported as ambiguous although
    // neither child carries a Lock, and "Gate" does exist, but as a template and not as a Key.
    const std::pair<std::string, std::string> cases[] = {
        {R"("pins": [{}, {"depth": "deep"}])", R"(pins: [1]: depth: expected a number, found "deep")"},
        {R"("colour": "#FFFFFF")", R"(Yard.Lock has no field "colour")"},
        {R"("state": "Open")", R"(state: expected one of Shut, Ajar, 敞开, found "Open")"},
        {R"("next": "Nowhere")", R"(next: there is no Yard.Lock "Nowhere")"},
        {R"("next": "Twin")", R"(next: several objects that "Twin" could name are equally near)"},
        {R"("key": "Gate")", R"(key: there is no Yard.Key "Gate")"},
        {R"("opened": [{"target": ".", "method": "Melt"}])", R"(opened: [0]: Shed has no operation "Melt")"}};
    for (const auto& [fields, message] : cases) {
        AddFile("Bad.scene", R"({"objects": [{"name": "Shed", "children": [{"name": "Twin"}, {"name": "Twin"}],
            "components": [{"$type": "Yard.Lock", )" +
                                 fields + "}]}]}");
        LoadScene("Bad");
        // Exactly one fault in each round also shows that nothing is left over from the round
        // before.
        EXPECT_THAT(TakeFaults(), ElementsAre("Bad.scene: Shed (Yard.Lock): " + message));
    }
    // After seven failed loads the object made at the start is still the only root, so no
    // half-built Shed remains.
    EXPECT_THAT(SceneObject::Roots(), ElementsAre(survivor));
}

TEST_F(Content, BrokenFilesThrowEachTimeAndMissingOnesGiveNothing) {
    AddFile("Cut.asset", R"({"$type": "Yard.Key", )");
    AddFile("Loop.template", R"({"children": [{"template": "Loop"}]})");
    // The second attempt shows that a failed load leaves nothing behind that a later load would
    // hand out as if it were complete.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(Resources::Load<Key>("Cut"), ContentError);
        EXPECT_THROW(Resources::Load<SceneObject>("Loop"), ContentError);
    }
    EXPECT_FALSE(Resources::Load<Key>("Keys/Iron"));
}

TEST_F(Content, AFolderReadsAPartOfAFileAlone) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reads below.
    std::ofstream(services.userFolder + "/Part.bin", std::ios::binary) << "0123456789";
    const FolderContent folder(services.userFolder);
    // The offset comes first and the length second: four bytes from offset 3 are "3456".
    EXPECT_EQ(folder.ReadPart("Part.bin", 3, 4), "3456");
    EXPECT_EQ(folder.ReadPart("Part.bin", 8, 4), "89") << "fewer past the end";
    EXPECT_EQ(folder.ReadPart("Part.bin", 12, 4), "");
    EXPECT_ANY_THROW(folder.ReadPart("Gone.bin", 0, 4));
}

TEST_F(Content, FieldOverridesReachDerivedTypesAndAreChecked) {
    // Names Lock, yet has to win over the "Ajar" that the template gives its Padlock.
    FieldOverrides::Add("Yard.Lock.state=Shut");
    FieldOverrides::Add("Yard.Lock.label=12");
    const auto lock = Instantiate(Resources::Load<Lock>("Gate"));
    EXPECT_EQ(lock->state, Lock::State::Shut);
    // The text stays "12" although it looks like a number, and a lock made in code takes the
    // override just as one from content does.
    EXPECT_EQ(Make<Lock>()->label, "12");

    // In turn: no value, an unknown type, an unknown field, and a value that does not fit an int.
    for (const char* bad : {"Yard.Lock.state", "Yard.Lick.state=0", "Yard.Lock.stale=0", "Yard.Key.teeth=many"}) {
        EXPECT_THROW(FieldOverrides::Add(bad), ContentError) << bad;
    }
}

}  // namespace Yard
