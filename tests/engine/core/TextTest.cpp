/*
 * Checks the text layer with tables of inputs and expected results: number formatting and parsing,
 * operations on UTF-8 strings, digests, Base64 and named enum values. Strings are stored as bytes,
 * but lengths and positions are counted in UTF-16 units, and the cases with accents, Chinese and
 * emoji tell these apart.
 */
#include "engine/core/Text.h"

#include <gmock/gmock.h>

#include "engine/core/Digest.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"

namespace engine {

TEST(Format, LaysOutNumbers) {
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", -999.5f, "-1,000"},
        {"{0:D3}", -7, "-007"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:0.00}", 0.995f, "1.00"},
        {"{0:00}", -5, "-05"},
        {"{0:0.#}", 3.04f, "3"},
        {"{0:+#;-#}", 12, "+12"},
        {"{0:+#;-#}", -12, "-12"},
        {"{0:+#;-#}", 0, "+"},
        {"{0:+#;-#;none}", 0, "none"},
        {"{0:0%}", 0.256f, "26%"},
        {"{0:P1}", 0.256f, "25.6%"},
        {"{0:X2}", 10, "0A"},
        {"{0}", 0.1f + 0.2f, "0.3"},
        {"{0}", 1230.0f, "1230"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 0.00001, "1E-05"},
        {"{0:R}", 16777216.0f, "16777216"},
        {"{0}", true, "True"},
        {"{{{0,3}|{0,-3}}}", "é", "{  é|é  }"},
    };
    // Halves round away from zero on the decimal digits as written: 2.675 gives 2.68 although the
    // double lies slightly below it. A result that rounds to zero loses its minus sign, and
    // padding counts characters, so the two-byte "é" still gets two spaces.
    for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected) << pattern;
    // "{1}" asks for an argument that isn't there, and "D2" takes whole numbers, which 1.5 is not.
    for (const char* bad : {"{1}", "{", "}", "{x}", "{0:D2}"})
        EXPECT_THROW(Format(bad, 1.5), std::invalid_argument) << bad;
}

TEST(NumberText, ParsesOnlyWholeTexts) {
    EXPECT_EQ(TryParseInt(" +42\n"), 42);
    EXPECT_EQ(TryParseFloat("-1.5E+02"), -150.0f);
    // The last text is one more than the largest int and must fail, not wrap round.
    for (const char* bad : {"", "+", "+-1", "1.0", "12a", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
}

TEST(Text, WorksOnCharactersNotBytes) {
    // "ß" has no capital of a single character, so it stays.
    EXPECT_EQ(text::ToUpper("straße ÿé привет 中"), "STRAßE ŸÉ ПРИВЕТ 中");
    EXPECT_EQ(text::ToLower("ŁÓDŹ Ω"), "łódź ω");
    // The emoji counts as two, a surrogate pair, so the total is 1 + 1 + 2.
    EXPECT_EQ(text::Length("a中😀"), 4);
    // Two units from position 1 would end in the middle of the emoji, and the half is dropped.
    EXPECT_EQ(text::Substring("a中😀b", 1, 2), "中");
    EXPECT_EQ(text::Trim("\u3000 a b\n"), "a b");
    // The overlong pair and the sequence cut off at the end each become one replacement character,
    // and the "z" between them is kept.
    EXPECT_EQ(text::Decode("\xC0\x80z\xE4\xB8"), U"\uFFFDz\uFFFD");
    EXPECT_THAT(text::Split("a__b_", '_'), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(text::UrlEncode("a b&中~"), "a%20b%26%E4%B8%AD~");
    // A plus reads as a space although encoding writes "%20", and an escape without both digits is
    // left as it is.
    EXPECT_EQ(text::UrlDecode("a+b%26%E4%B8%AD%4"), "a b&中%4");
}

TEST(Digest, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
    EXPECT_EQ(FromBase64(""), "");
    // A missing pad, a pad in the middle, nothing but pads, and a letter outside the alphabet.
    for (const char* bad : {"Zm9", "Z=9v", "====", "Zm9*"}) EXPECT_FALSE(TryFromBase64(bad)) << bad;
}

}  // namespace engine

TEST(EnumTable, NamesFollowTheirValuesUpToTheLargestInt) {
    // A name without a value takes the one before it plus one: Next is -1 and After is 17. Top is
    // the largest int, so counting on past it would overflow.
    const engine::EnumTable table("Low = -2, Next, Hex = 0x10, After, Top = 2147483647");
    EXPECT_EQ(table.ValueOf("Next"), -1);
    EXPECT_EQ(table.ValueOf("After"), 17);
    EXPECT_EQ(table.ValueOf("Top"), 2147483647);
    EXPECT_EQ(table.NameOf(2147483647), "Top");
    EXPECT_EQ(table.NameOf(3), "3");
    EXPECT_EQ(table.ValueOf("Missing"), std::nullopt);
}
