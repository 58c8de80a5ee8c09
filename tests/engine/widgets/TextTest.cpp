#include <numeric>
#include <random>

#include "engine/assets/Texture.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/GlyphAtlas.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Texts : WidgetTest {
    static TextLayout LayOut(std::string_view source, TextOverflow overflow, Vector2 box) {
        MountContent();
        return LayOutText(PlainLetters(source), Font::Named("Body"), {.fontSize = 20, .overflow = overflow}, box);
    }

    static std::vector<std::string> LinesOf(const TextLayout& layout) {
        // Letters with the same pen height form a line, and the falling order puts the top line
        // first. Blanks and line ends are placed letters too, so they appear in the strings.
        std::map<float, std::string, std::greater<>> byHeight;
        for (const PlacedLetter& placed : layout.letters) byHeight[placed.pen.y] += text::Encode(placed.letter.code);
        std::vector<std::string> lines;
        for (const auto& [height, line] : byHeight) lines.push_back(line);
        return lines;
    }
};

TEST_F(Texts, MarkupNestsAndLeavesOtherBracketsAlone) {
    // The second [-] has no colour left to close but is still removed as markup. [x] and the five
    // digits of [12345] are no known tags and stay in the text.
    EXPECT_EQ(StripMarkup("[b]a[/b][FF7013FF]b[-][-] [x] [12345] ["), "ab [x] [12345] [");
    const std::vector<Letter> letters = ParseMarkup("[FF0000][b]a[0000FF80]b[-]c[-]d");
    EXPECT_EQ(letters.at(1).color, Color::FromBytes(0, 0, 255, 128));
    // Closing the inner colour returns to the red around it. After the next [-] no colour is left,
    // while bold lasts, since [b] was never closed.
    EXPECT_EQ(letters.at(2).color, Color::Red());
    EXPECT_FALSE(letters.at(3).colored);
    EXPECT_TRUE(letters.at(3).bold);
}

TEST_F(Texts, LinesBreakAtBlanksAndBetweenIdeographsButNotBeforePunctuation) {
    EXPECT_THAT(LinesOf(LayOut("one two three\nx", TextOverflow::Spill, {80, 10})),
                ElementsAre("one two ", "three\n", "x"));
    // Three ideographs need 60 of the 62. The comma would open the second line, so 三 moves down
    // with it.
    EXPECT_THAT(LinesOf(LayOut("一二三，四五六", TextOverflow::Spill, {62, 10})),
                ElementsAre("一二", "三，四", "五六"));
    // A height of 50 holds two lines of 24. The seventh ideograph is cut off, and no line is
    // shortened to give it company.
    EXPECT_THAT(LinesOf(LayOut("一二三四五六七", TextOverflow::Clamp, {62, 50})), ElementsAre("一二三", "四五六"));
}

TEST_F(Texts, AParagraphOfIdeographsDoesNotEndOnALineOfOne) {
    // Three ideographs to a line.
    const std::pair<std::string_view, std::vector<std::string>> cases[]{
        {"一二三四五六七", {"一二三", "四五", "六七"}},
        {"一二三四。", {"一二", "三四。"}},
        {"一二三，四", {"一二", "三，四"}},
        {"一二三四\n五六", {"一二", "三四\n", "五六"}},
        {"一二三\n四", {"一二三\n", "四"}},
        {"one two 一", {"one ", "two 一"}},
        {"ab three 一", {"ab ", "three ", "一"}},
    };
    // Filling line by line would split seven ideographs 3, 3, 1; the line before gives one up,
    // which makes 3, 2, 2. A closing stop does not count as company, so 四。 still pulls 三 down. The
    // rule works per paragraph, and one that is a single ideograph stays so. A word can be moved
    // down as well, as in "two 一", but "three" stays on its own line.
    for (const auto& [source, lines] : cases) {
        EXPECT_THAT(LinesOf(LayOut(source, TextOverflow::Spill, {62, 10})), testing::ElementsAreArray(lines)) << source;
    }
    // A box of 25 holds one ideograph, so here the last one has to stand alone.
    EXPECT_THAT(LinesOf(LayOut("一二", TextOverflow::Spill, {25, 10})), ElementsAre("一", "二"));

    // Seeded texts of ideographs and single stops, in boxes of four ideographs and more: every letter stays, in its
    // order, no line is too wide or starts with a stop, and none ends the text alone.
    Font& font = Font::Named("Body");
    // Unlike LayOut, this does not mount the content again for each sample; the calls above have
    // done so.
    const auto layOut = [&](std::string_view source, TextOverflow overflow, float width) {
        return LayOutText(PlainLetters(source), font, {.fontSize = 20, .overflow = overflow}, {width, 10});
    };
    std::mt19937 random(7);
    // Gives 0 to below - 1. The plain remainder keeps the samples equal with every standard
    // library, which the standard distributions do not promise.
    const auto draw = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    for (int sample = 0; sample < 300; ++sample) {
        std::string source;
        for (int letter = 0, count = 2 + draw(30); letter < count; ++letter) {
            // A comma comes before about one letter in five but never before the first, and an
            // ideograph follows it. So no two stops meet, not even when one is added at the end.
            source += letter > 0 && draw(5) == 0 ? "，" : "";
            source += text::Encode(U'一' + static_cast<char32_t>(draw(400)));
        }
        if (draw(2) == 0) source += "。";
        const float width = static_cast<float>(81 + draw(120));
        const std::vector<std::string> lines = LinesOf(layOut(source, TextOverflow::Spill, width));
        const std::string joined = std::accumulate(lines.begin(), lines.end(), std::string());
        ASSERT_EQ(joined, source) << width;
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.starts_with("，") || line.starts_with("。")) << source << " in " << width;
            // Laid out alone with Grow, a line reports its natural width, whatever the box.
            EXPECT_LE(layOut(line, TextOverflow::Grow, 0).size.x, width + 0.01f) << line;
        }
        if (lines.size() > 1) {
            const std::string& last = lines.back();
            // The closing stop is taken off first, as 四。 has two letters but one ideograph.
            EXPECT_GT(text::Decode(last).size() - (last.ends_with("。") ? 1 : 0), 1u) << source << " in " << width;
        }
    }
}

TEST_F(Texts, AWordShrinksRatherThanSplits) {
    const TextLayout layout = LayOut("Unbreakable", TextOverflow::Shrink, {60, 100});
    EXPECT_EQ(layout.lineCount, 1);
    // The lower bound shows that the word shrinks no further than it has to.
    EXPECT_THAT(layout.size.x, testing::AllOf(testing::Gt(50), testing::Le(60)));
}

TEST_F(Texts, AGrowingLabelHasItsSizeAtOnce) {
    MountContent();
    Build(R"({"name": "Label", "components": [{"$type": "Label", "overflow": "Grow", "fontSize": 20}]})");
    Get<Label>("Label").SetText("一二三四五六七");
    // Read without running a frame: seven ideographs of 20 give 140.
    EXPECT_EQ(Get<Label>("Label").Size(), Vector2(140, 24));
}

TEST_F(Texts, ACanvasTextHasSixVerticesForEveryCharacter) {
    MountContent();
    Build(
        R"({"name": "Text", "components": [{"$type": "CanvasText", "text": "a b\n中"}, {"$type": "CanvasOutline"}]})");
    // The blank and the line end count as characters, which makes five with six vertices each. The
    // outline multiplies these 30 by five, to 150.
    EXPECT_EQ(Get<CanvasText>("Text").Mesh(1).vertices.size(), 5u * 6 * 5);
}

TEST_F(Texts, LabelsAreRedrawnWhenTheGlyphAtlasStartsAgain) {
    MountContent();
    Build(R"({"name": "Label", "components": [{"$type": "Label", "text": "a"}]})");
    const Vector2 before = Get<Label>("Label").Mesh(1).vertices.at(2).uv;
    GlyphAtlas& atlas = SystemOf<GlyphAtlas>();
    // Size 200 fills the atlas quickly. The loop ends when the generation leaves 0, after which
    // the label's old texture coordinates no longer hold.
    for (char32_t code = U'一'; atlas.Generation() == 0; ++code)
        atlas.Place(Font::Named("Body"), {code, false, 200}, {});
    EXPECT_NE(Get<Label>("Label").Mesh(1).vertices.at(2).uv, before);
}

TEST_F(Texts, AFramesGlyphsAreInTheAtlasBeforeItDrawsAndEachLayerIsPaintedOnce) {
    MountContent();
    Build(R"({"name": "Label", "components": [{"$type": "Label", "text": "a"}]})");
    const View view(Get<Camera>("Camera"));
    const Texture& atlas = *SystemOf<GlyphAtlas>().GetTexture();
    const UiPainter& painter = SystemOf<UiSystem>().Painter();
    // New letters, then a growing label, whose text keeps its size while the scale changes and is drawn for its
    // exact scale once that stands still.
    const struct {
        std::string text;
        float scale;
        bool newGlyphs;
    } frames[] = {{"bc", 1, true}, {"bc", 1.5f, false}, {"bc", 1.5f, true}, {"de", 1.5f, true}};
    // The rows build on each other. "bc" at 1.5 reuses its glyphs on the first frame and gets
    // exact ones on the second, when the scale has not changed again.
    for (const auto& [text, scale, newGlyphs] : frames) {
        Get<Label>("Label").SetText(text);
        Named("Label").SetLocalScale(Vector3(scale));
        RunFrames();
        const uint32_t revision = atlas.GetRevision().Count();
        DrawSource::PrepareAll(view);
        EXPECT_EQ(atlas.GetRevision().Count() != revision, newGlyphs) << text << " at " << scale;
        // From here on neither count may move: submitting has to use the glyphs and the picture
        // that preparing left, or a layer would be painted twice.
        const uint32_t prepared = atlas.GetRevision().Count();
        const uint64_t rebuilds = painter.RebuildCount();
        DrawList list;
        DrawSource::SubmitAll(list, view);
        DrawSource::FinishFrame();
        EXPECT_EQ(atlas.GetRevision().Count(), prepared) << text << " at " << scale;
        EXPECT_EQ(painter.RebuildCount(), rebuilds);
        // Without this the counts could also hold because nothing was drawn.
        EXPECT_FALSE(list.Sorted().empty());
    }
}

// The atlas grows once and then starts again at the same size, so that what it holds stays bounded.
TEST_F(Texts, TheGlyphAtlasGrowsOnceAndFillsUp) {
    MountContent();
    GlyphAtlas& atlas = SystemOf<GlyphAtlas>();
    const int first = atlas.GetTexture()->Width();
    std::vector<int> sides;
    float filled = 0;
    for (char32_t code = U'一'; atlas.Generation() < 3; ++code) {
        // Read before Place, which may itself start a new generation.
        const uint32_t generation = atlas.Generation();
        atlas.Place(Font::Named("Body"), {code, false, 200}, {});
        if (atlas.Generation() != generation) {
            sides.push_back(atlas.GetTexture()->Width());
            EXPECT_LT(atlas.Filled(), filled) << "a fresh start empties it";
        } else {
            EXPECT_GE(atlas.Filled(), filled);
        }
        filled = atlas.Filled();
    }
    // The side has doubled by the first new generation, and the next two leave it as it is.
    EXPECT_EQ(sides, std::vector<int>(3, 2 * first));
}

TEST_F(Texts, FilesMergeAndLabelsFollowTheLanguage) {
    AddFile("Texts/A.json", R"({"Level": {"English": "Level {0}", "Chinese": "等级 {0}"}})");
    AddFile("Texts/B.json", R"({"Yes": {"English": "Yes", "Chinese": "是"}, "Only": {"English": "only"}})");
    Build(R"({"name": "Shown", "components": [{"$type": "Label"}, {"$type": "Localize", "key": "Yes"}]},
             {"name": "Hidden", "components": [{"$type": "CanvasText"}, {"$type": "Localize", "key": "Yes"}]})");
    // Hidden misses the change of language while inactive and must catch up when it is shown
    // again.
    Named("Hidden").SetActive(false);
    Localization::SetLanguage("Chinese");
    Named("Hidden").SetActive(true);
    EXPECT_EQ(Get<TextFace>("Shown").Text(), "是");
    EXPECT_EQ(Get<TextFace>("Hidden").Text(), "是");
    EXPECT_EQ(Localization::Format("Level", 3), "等级 3");
    // "Only" has no Chinese text and falls back to English; an unknown key comes back as itself.
    EXPECT_EQ(Localization::Get("Only"), "only");
    EXPECT_EQ(Localization::Get("Missing"), "Missing");
}

TEST_F(Texts, AKeyInTwoFilesIsAnError) {
    AddFile("Texts/A.json", R"({"Yes": {"English": "Yes"}})");
    AddFile("Texts/B.json", R"({"Yes": {"English": "Aye"}})");
    // The error is expected from the first lookup and has to name the second file.
    EXPECT_THAT([] { Localization::Get("Yes"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("B.json")));
}

}  // namespace
}  // namespace engine
