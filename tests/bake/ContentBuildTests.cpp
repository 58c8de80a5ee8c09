/*
 * Runs whole content builds in a temporary folder and checks the written files, the errors and the
 * count of work done. Tests author sources under assets, call Build, and read results back through
 * Built. Sources, output and cache stay on disk between the builds of one test, which is what the
 * incremental checks rest on. The small repeat baker gives recipes something cheap to run.
 */
#include "bake/build/ContentBuild.h"
#include "bake/build/Disk.h"
#include "bake/frame/Baker.h"
#include "engine/bundles/ZipContent.h"
#include "engine/core/Json.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <future>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// With "baked" the text comes from a file that the build has made, otherwise from a source file;
// "times" is 2 when left out.
void BakeRepeated(Job& job) {
    const Recipe& recipe = job.GetRecipe();
    const std::string text =
        recipe.Has("baked") ? job.ReadBaked(recipe.Text("baked")) : job.Read(recipe.Text("source"));
    std::string repeated;
    for (int i = 0; i < recipe.Int("times", 2); ++i) repeated += text;
    job.Write(job.Output() + ".txt", repeated);
}

// Recipes reach this object by its name, so it has to exist although no code here refers to it.
const Baker repeatBaker{"repeat", &BakeRepeated};

class ContentBuildTest : public testing::Test {
protected:
    ~ContentBuildTest() override { std::filesystem::remove_all(_root); }

    void Author(const std::string& path, std::string_view text) { ReplaceFile(_root / "assets" / path, text); }
    std::optional<std::string> Built(const std::string& path) { return ReadWholeFile(_root / "out" / path); }

    BuildReport Build(const std::string& out = "out", const std::filesystem::path& host = {}) {
        return ContentBuild({.assets = _root / "assets",
                             .content = _root / "assets/content",
                             .out = _root / out,
                             .cache = _root / "cache",
                             .host = host})
            .Run();
    }

    // The process id keeps simultaneous test runs apart; within one process the destructor clears
    // the folder for the next test.
    std::filesystem::path _root = std::filesystem::temp_directory_path() / ("kelvora-bake-" + std::to_string(getpid()));
};

TEST_F(ContentBuildTest, GivesEachKindOfSourceItsOutput) {
    Author("lib/sizes.libsonnet", "{ wide: 0.1 }");
    Author("art/word.txt", "ab");
    Author("content/A/One.scene.jsonnet", "import 'sizes.libsonnet'");
    Author("content/A/Set.many.jsonnet", "{ 'B/Two.asset': [2], '../Three.txt': 'three' }");
    Author("content/Plain.bin", "plain");
    // Twice is listed first but reads what Made/Word writes, so its stage must make it run later.
    // Doubling twice turns "ab" into "abababab".
    Author("content/All.recipe.jsonnet", R"([
        { baker: 'repeat', output: 'Twice', stage: 1, baked: 'Made/Word.txt' },
        { baker: 'repeat', output: 'Made/Word', source: 'art/word.txt' }])");

    EXPECT_THAT(Build().errors, IsEmpty());
    EXPECT_EQ(Built("A/One.scene"), R"({"wide":0.1})");
    EXPECT_EQ(Built("A/B/Two.asset"), "[2]");
    EXPECT_EQ(Built("Three.txt"), "three");
    EXPECT_EQ(Built("Plain.bin"), "plain");
    EXPECT_EQ(Built("Twice.txt"), "abababab");

    Author("art/word.txt", "c");
    // Only the two recipes run again: Made/Word because its source changed, Twice because its
    // input did.
    EXPECT_EQ(Build().worked, 2);
    EXPECT_EQ(Built("Twice.txt"), "cccc");
}

TEST_F(ContentBuildTest, PacksBundlesAndListsThem) {
    Author("content/Guns/Heron/Model.txt", "heron");
    Author("content/Guns/Heron/Range.scene", "{}");
    Author("content/Guns/Loose.txt", "loose");
    // The first recipe makes one bundle for each folder in Guns, here gunheron, and leaves
    // Loose.txt unpacked. The scene goes to Ranges, and a pattern that matches nothing is no
    // error.
    Author("content/All.recipe.jsonnet", R"([
        { baker: 'bundle', name: 'Gun*', each: 'Guns', remote: true },
        { baker: 'bundle', name: 'Ranges', files: ['Guns/*'], scenes: true },
        { baker: 'bundle', name: 'Empty', files: ['Nothing/*'] }])");
    // Reads the manifest afresh on each call, so it also serves the second build.
    const auto entry = [&](size_t index) {
        return engine::Json::Parse(*Built("Bundles/Manifest")).At("Bundles").At(index);
    };

    EXPECT_THAT(Build().errors, IsEmpty());
    const std::string packed = Built("Bundles/gunheron").value();
    EXPECT_EQ(engine::ZipContent(_root / "out/Bundles/gunheron").Read("Guns/Heron/Model.txt"), "heron");
    EXPECT_FALSE(Built("Guns/Heron/Model.txt"));
    EXPECT_TRUE(Built("Guns/Loose.txt"));
    EXPECT_EQ(entry(0).At("Assets").Dump() + entry(1).At("Assets").Dump(), R"(["Guns/Heron/Model"]["Range"])");
    EXPECT_EQ(entry(0).At("Size").AsInt64(), std::ssize(packed));

    // Without the cache the bundle is packed anew, so the comparison below shows that equal input
    // gives equal bytes. With a host folder the remote bundle goes there and leaves the output.
    std::filesystem::remove_all(_root / "cache");
    EXPECT_THAT(Build("out", _root / "host").errors, IsEmpty());
    EXPECT_EQ(ReadWholeFile(_root / "host/1218/Android/Bundles/gunheron"), packed);
    EXPECT_FALSE(Built("Bundles/gunheron"));
    EXPECT_FALSE(entry(0).At("Included").AsBool());
    EXPECT_TRUE(entry(1).At("Included").AsBool());
}

TEST_F(ContentBuildTest, WorksAgainOnlyWhereAnImportChangedOrIsNowShadowed) {
    Author("lib/value.libsonnet", "1");
    Author("content/Uses.json.jsonnet", "import 'value.libsonnet'");
    Author("content/Other.json.jsonnet", "0");
    EXPECT_EQ(Build().worked, 2);
    EXPECT_EQ(Build().worked, 0);

    Author("lib/value.libsonnet", "2");
    EXPECT_EQ(Build().worked, 1);
    EXPECT_EQ(Built("Uses.json"), "2");

    // No file read so far has changed, but the new one is found ahead of the one in lib, so the
    // build must also notice files that were absent before.
    Author("content/value.libsonnet", "3");
    EXPECT_EQ(Build().worked, 1);
    EXPECT_EQ(Built("Uses.json"), "3");
}

TEST_F(ContentBuildTest, RestoresChangedOutputsAndRemovesOnlyItsOwnStaleOnes) {
    Author("content/Kept.txt", "kept");
    Author("content/Old/Gone.txt", "gone");
    Build();
    std::filesystem::remove(_root / "assets/content/Old/Gone.txt");
    ReplaceFile(_root / "out/Kept.txt", "scribbled on");
    ReplaceFile(_root / "out/Foreign.txt", "not ours");

    Build();
    EXPECT_EQ(Built("Kept.txt"), "kept");
    EXPECT_EQ(Built("Foreign.txt"), "not ours");
    // The folder must go too once its last file is removed.
    EXPECT_FALSE(std::filesystem::exists(_root / "out/Old"));
}

TEST_F(ContentBuildTest, TwoBuildsAtOnceShareTheWork) {
    for (int i = 0; i < 6; ++i) Author("content/" + std::to_string(i) + ".json.jsonnet", "std.range(0, 500)");
    auto other = std::async(std::launch::async, [&] { return Build("elsewhere"); });
    const int worked = Build().worked;
    // The builds share a cache but not an output, so a source worked by one is reused by the
    // other.
    EXPECT_EQ(worked + other.get().worked, 6);
}

TEST_F(ContentBuildTest, AnErrorNamesItsFileAndField) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[{ baker: 'repeat', output: 'X', source: 'art/a', times: 'many' }]", "[0].times: expected a whole number"},
        {"{ baker: 'nobody' }", "baker: there is no baker"},
        {"{ baker: 'repeat', source: 'art/a' }", "\"output\" is missing"},
        {"{ baker: 'repeat', output: 'X', source: 'art/none' }", "art/none"},
        {"{ baker: 'repeat', output: '../X', source: 'art/a' }", "inside the content folder"},
        {"{ baker: 'repeat', output: 'Fine', source: 'art/a' }", "also written by content/Fine.txt"},
        {"import 'none.libsonnet'", "none.libsonnet"},
    };
    Author("art/a", "a");
    Author("content/Fine.txt", "fine");
    // Each round overwrites the same bad recipe. ElementsAre with one matcher asks for exactly one
    // error, and Fine.txt must be built all the same.
    for (const auto& [recipe, complaint] : cases) {
        Author("content/Bad.recipe.jsonnet", recipe);
        EXPECT_THAT(Build().errors, ElementsAre(AllOf(HasSubstr("content/Bad.recipe.jsonnet"), HasSubstr(complaint))));
        EXPECT_EQ(Built("Fine.txt"), "fine");
    }
}

}  // namespace
}  // namespace bake
