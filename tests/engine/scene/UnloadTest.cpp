/*
 * Checks how references to entities are counted and which loaded assets go when nothing refers to
 * them. The fixture writes small pictures and loads them only long enough to take a life token,
 * which tells whether the asset still lives without holding it. Tests then unload and ask the
 * tokens, or load again and look at a pixel to see which version of the file was read. One test
 * goes through a routine instead, which waits until the unloading is complete.
 */
#include "engine/assets/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Attic {

using namespace engine;

struct Keepsake : Entity {};

/// Shows a picture that content or code gives it.
struct Noticeboard : Component {
    static void Reflect(Type<Noticeboard>& type) { type.Field("picture", &Noticeboard::picture); }
    Ref<Texture> picture;
};

/// Data that keeps run-time state, as game records do.
struct Tally : Asset {
    static void Reflect(Type<Tally>& type) { type.Field("count", &Tally::count); }
    int count = 0;
};

/// Waits for every unused asset to go, as a scene change does.
struct Sweeper : Component {
    static void Reflect(Type<Sweeper>&) {}
    Routine Sweep() {
        AWAIT(Resources::UnloadAllUnused());
        // Set only once the wait is over, so a test can take it as the sign that the sweep has
        // finished.
        swept = true;
    }
    bool swept = false;
};

REGISTER_TYPE(Noticeboard);
REGISTER_TYPE(Tally);
REGISTER_TYPE(Sweeper);

TEST(ReferenceCount, FollowsCopiesAssignmentsAndTheEntitysEnd) {
    auto first = std::make_unique<Keepsake>();
    {
        Ref<Keepsake> a = first.get();
        Ref<Keepsake> b = a;
        EXPECT_EQ(first->ReferenceCount(), 2u);
        b = nullptr;
        EXPECT_EQ(first->ReferenceCount(), 1u);
        b = a;
        // An alias for b that adds no count. Assigning b to itself through it must leave the count
        // at 2.
        const Ref<Keepsake>& same = b;
        b = same;
        const std::vector<Ref<Keepsake>> copies(3, a);
        const Ref<Entity> wider = a;
        // Two from a and b, three from the vector and one from the reference to the base type.
        EXPECT_EQ(first->ReferenceCount(), 6u);
    }
    EXPECT_EQ(first->ReferenceCount(), 0u);

    // A reference that outlives its entity must not count against the next one that lives in the same cell.
    std::optional<Ref<Keepsake>> stale(first.get());
    first.reset();
    EXPECT_FALSE(*stale);
    const auto second = std::make_unique<Keepsake>();
    const Ref<Keepsake> fresh = second.get();
    // Copying an empty reference must not add to the entity that may now live in the old cell.
    const Ref<Keepsake> copyOfStale = *stale;
    EXPECT_EQ(second->ReferenceCount(), 1u);
    // Nor may letting go of it take one away: that would leave 0 while fresh still refers to the
    // entity.
    stale.reset();
    EXPECT_EQ(second->ReferenceCount(), 1u);
}

class Unloading : public EngineTest {
protected:
    static void AddPicture(const std::string& file, PackedColor color) {
        // One colour throughout, so a single pixel tells which picture was read.
        AddFile(file, Image(4, 4, color).EncodePng());
    }
    static LifeToken LoadedLife(const std::string& path) {
        // This reference ends with the function, so the token alone is left and does not keep the
        // asset loaded. A path that gives nothing returns an empty token.
        const Ref<Authored> loaded = Resources::Load<Authored>(path);
        return loaded ? loaded->Life() : LifeToken();
    }
    static float GreenOf(const std::string& path) { return Resources::Load<Texture>(path)->PixelAt(0, 0).g; }

    static constexpr PackedColor Green{0, 255, 0};
    static constexpr PackedColor Red{255, 0, 0};
};

TEST_F(Unloading, APictureThatNothingHoldsIsDroppedAndTheNextLoadReadsItsFileAgain) {
    AddPicture("Photo.png", Green);
    const LifeToken first = LoadedLife("Photo");
    // Replaces the file while its first version is loaded, so the green pixel below must come from
    // memory and not from the file.
    AddPicture("Photo.png", Red);
    EXPECT_EQ(LoadedLife("Photo"), first) << "a loaded file is read once";
    EXPECT_EQ(GreenOf("Photo"), 1.0f);

    // The result is the number of assets dropped, here the picture alone.
    EXPECT_EQ(Resources::UnloadUnused(), 1u);
    EXPECT_TRUE(first.HasDied());
    EXPECT_NE(LoadedLife("Photo"), first);
    // Red has no green in it, so the file was read again.
    EXPECT_EQ(GreenOf("Photo"), 0.0f);
}

TEST_F(Unloading, WhatAnythingStillHoldsStays) {
    AddPicture("Field.png", Green);
    AddPicture("Member.png", Green);
    AddPicture("Painted.png", Green);
    AddPicture("Framed.png", Green);
    AddFile("Paint.asset", R"({"$type": "Material", "values": {"_MainTex": "Painted"}})");
    AddFile("Frame.template", R"({"components": [{"$type": "Attic.Noticeboard", "picture": "Framed"}]})");
    AddFile("Score.asset", R"({"$type": "Attic.Tally", "count": 3})");
    AddFile("Notes.txt", "kept");

    // Each kind of holder keeps one picture: a component's field, a vector in code, a material on
    // a renderer, and a field inside a template.
    Make<Noticeboard>()->picture = Resources::Load<Texture>("Field");
    const std::vector<Ref<Texture>> keptInCode = {Resources::Load<Texture>("Member")};
    Make<MeshRenderer>()->SetSharedMaterial(Resources::Load<Material>("Paint"));
    // Nothing refers to the record after this line. Dropping it would lose the 4, because the file
    // still says 3.
    Resources::Load<Tally>("Score")->count = 4;
    const std::vector<std::string> paths = {"Field", "Member", "Painted", "Paint", "Framed", "Frame", "Score", "Notes"};
    std::vector<LifeToken> lives;
    // Takes only tokens, so the loads made here add no holder of their own.
    for (const std::string& path : paths) lives.push_back(LoadedLife(path));

    EXPECT_EQ(Resources::UnloadUnused(), 0u);
    RunFrames(2);
    EXPECT_EQ(Resources::UnloadUnused(), 0u);
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_TRUE(lives[i].IsAlive()) << paths[i];
    // The picture could be read again from its file, so it stayed because the material uses it.
    EXPECT_TRUE(Resources::Load<Texture>("Painted")->IsReloadable());
    EXPECT_EQ(Resources::Load<Tally>("Score")->count, 4);
}

TEST_F(Unloading, APictureGoesAfterTheMaterialThatUsedItOnceTheRendererIsGone) {
    AddPicture("Painted.png", Green);
    AddFile("Paint.asset", R"({"$type": "Material", "values": {"_MainTex": "Painted"}})");
    const Ref<MeshRenderer> renderer = Make<MeshRenderer>();
    // The renderer is now the only holder of the material, and the material the only holder of the
    // picture.
    renderer->SetSharedMaterial(Resources::Load<Material>("Paint"));
    const LifeToken material = LoadedLife("Paint");
    const LifeToken picture = LoadedLife("Painted");

    Destroy(&renderer->Object());
    // Destroy takes effect within a frame; until then the renderer still holds the material.
    RunFrames(1);
    const Ref<Sweeper> sweeper = Make<Sweeper>();
    sweeper->StartRoutine(sweeper->Sweep());
    ASSERT_TRUE(RunUntil([&] { return sweeper->swept; }, 1));
    EXPECT_TRUE(material.HasDied());
    // The picture comes free only when the material has gone, so one sweep has to follow the chain
    // to its end. The count of 0 below shows that nothing was left for another pass.
    EXPECT_TRUE(picture.HasDied());
    EXPECT_EQ(Resources::UnloadUnused(), 0u);
}

}  // namespace Attic
