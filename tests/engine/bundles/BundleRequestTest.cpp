/*
 * Runs bundle requests against a scripted web answer and checks what the cache keeps. One helper
 * queues the answer, starts the request and runs frames until it is done, so the tests differ only
 * in bytes, version and name. The count of web queries and the contents of the cache then show
 * which way a bundle came.
 */
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"
#include "support/ZipBytes.h"

namespace {

using engine::BundleRequest;

class BundleRequestTest : public EngineTest {
protected:
    std::shared_ptr<BundleRequest> Fetch(const std::string& bytes, int version = 1, const std::string& name = "Props") {
        services.web.Answer("props", bytes);
        const auto request = BundleRequest::FromCacheOrDownload("http://host/props", name, version);
        // Even a request that the cache can answer must not be done before frames have run, so
        // callers meet one asynchronous path.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request;
    }

    const std::string sound =
        test::ZipBytes({{"Props/Crate.template", R"({"tag": "wooden"})"}, {"Props/Note.txt", "hi"}});
};

TEST_F(BundleRequestTest, ABundleComesFromTheCacheUntilItsVersionChanges) {
    EXPECT_TRUE(Fetch(sound)->IsDownload());
    // These bytes are no archive, so getting a bundle proves that the cached version 1 was used;
    // the query count stays at 1.
    EXPECT_TRUE(Fetch("not asked for")->HasBundle());
    EXPECT_EQ(services.web.queries.size(), 1u);
    EXPECT_TRUE(Fetch(sound, 2)->IsDownload());
    // Storing version 2 drops version 1 of the same name.
    EXPECT_FALSE(engine::BundleCache::Contains("Props", 1));
}

TEST_F(BundleRequestTest, UnloadingKeepsWhatWasTakenFromIt) {
    const auto bundle = Fetch(sound)->Bundle();
    const auto original = bundle->Load<engine::SceneObject>("Props/Crate");
    const auto crate = engine::Instantiate(original);
    // The crate exists but is no text, and asking for the wrong type gives null.
    EXPECT_FALSE(bundle->Load<engine::TextAsset>("Props/Crate"));

    bundle->Unload();
    RunFrames();
    EXPECT_EQ(crate->Tag(), "wooden");
    EXPECT_TRUE(original);
    EXPECT_FALSE(engine::Resources::Exists("Props/Note"));
}

TEST_F(BundleRequestTest, NothingUnsoundEntersTheCacheAndItFails) {
    // In turn: empty, not an archive, cut short, changed without changing its length ("wooden" and
    // "rotten" both have six letters), and two entry names that lead out of the bundle's folder.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), sound.substr(0, sound.size() - 9),
          engine::text::Replace(sound, "wooden", "rotten"), test::ZipBytes({{"../Escape.txt", "x"}}),
          test::ZipBytes({{"/etc/Escape.txt", "x"}})}) {
        const auto request = Fetch(bytes);
        EXPECT_FALSE(request->HasBundle());
        EXPECT_NE(request->Error(), "") << "or it would not be tried again";
        EXPECT_FALSE(engine::BundleCache::Contains("Props", 1));
    }
    // Here the bytes are sound and the bundle's own name is what leads out of the folder.
    EXPECT_NE(Fetch(sound, 1, "../../Props")->Error(), "");
}

}  // namespace
