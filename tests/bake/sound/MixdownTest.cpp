/*
 * Mixes short recipes down to samples and checks loudness, peaks, loop seams and error messages.
 * The tests look only at the first signal that the mixdown returns.
 */
#include "bake/sound/Mixdown.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

Signal Mix(std::string_view json) {
    return MixDown(Recipe::Parse(json, "Test.recipe")).front();
}

// Gives the scale for judging a loop's seam: the jump from last to first sample may be no larger
// than one already inside the signal.
float LargestStep(const Signal& signal) {
    float largest = 0.0f;
    for (size_t i = 1; i < signal.size(); ++i) largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
    return largest;
}

TEST(Mixdown, ReachesTheAskedLoudnessAndStartsAndEndsInSilence) {
    // The high gain must not change the result, since the mix is brought to the asked loudness. A
    // square wave does not rest at zero by itself, so the silent ends have to come from the
    // mixdown.
    const Signal tone =
        Mix(R"({"length": 0.5, "loudness": -20, "voices": [{"wave": "square", "hz": 440, "gain": 9}]})");
    EXPECT_NEAR(Loudness(tone), -20.0f, 0.1f);
    EXPECT_EQ(tone.front(), 0.0f);
    EXPECT_EQ(tone.back(), 0.0f);
}

TEST(Mixdown, KeepsPeaksUnderTheCeiling) {
    const Signal crack = Mix(R"({"length": 0.5, "loudness": -6, "voices": [{"wave": "noise", "decay": 0.005}]})");
    EXPECT_LE(std::ranges::max(crack), Ceiling);
    // The lower bound shows that the short crack is still loud, not merely turned far down to fit.
    EXPECT_GT(std::ranges::max(crack), 0.8f);
}

TEST(Mixdown, LoopJoinsUpThroughFiltersReverbAndANoteAcrossItsEnd) {
    // The sine starts at 0.8 and lasts 0.5, so its final 0.3 seconds must carry over to the loop's
    // start. At 61.25 Hz it does not complete whole cycles in one second, and the low-pass noise
    // keeps the allowed step small.
    const Signal loop = Mix(R"({"length": 1, "loop": true, "loudness": -20, "reverb": [0.4, 0.5], "voices": [
        {"wave": "noise", "filters": [{"pass": "low", "hz": 90}], "gain": 8},
        {"wave": "sine", "hz": 61.25, "at": 0.8, "length": 0.5, "envelope": [[0, 0], [0.1, 1], [0.5, 0]]}]})");
    EXPECT_LE(std::abs(loop.front() - loop.back()), LargestStep(loop));
}

TEST(Mixdown, NamesTheFieldOfABadVoice) {
    // The second point of the pitch curve lies at time 0, before the first at time 1.
    EXPECT_THAT([] { Mix(R"({"length": 1, "loudness": -20, "voices": [{"wave": "sine", "hz": [[1, 5], [0, 9]]}]})"); },
                testing::ThrowsMessage<BakeError>(testing::HasSubstr("hz")));
}

}  // namespace
}  // namespace bake::sound
