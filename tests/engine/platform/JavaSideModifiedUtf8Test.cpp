/*
 * Checks the conversion between standard UTF-8 and the JVM's modified form in both directions.
 * Going out, malformed text is refused with nullopt; coming in, malformed parts turn into U+FFFD,
 * so a text from the JVM always yields a string.
 */
#include "engine/java/ModifiedUtf8.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct Crossing {
    std::string utf8;
    std::string modified;
};

class TextsForTheJvm : public ::testing::TestWithParam<Crossing> {};

TEST_P(TextsForTheJvm, CrossInTheJvmsFormAndComeBackUnchanged) {
    EXPECT_EQ(eng::toModifiedUtf8(GetParam().utf8), GetParam().modified);
    EXPECT_EQ(eng::fromModifiedUtf8(GetParam().modified), GetParam().utf8);
}

// Only two things differ between the forms: a zero byte becomes C0 80, and a character above
// U+FFFF becomes two surrogates of three bytes each, so U+1F355 turns into D83C DF55. The s suffix
// keeps the zero inside the string.
INSTANTIATE_TEST_SUITE_P(
    ModifiedUtf8, TextsForTheJvm,
    ::testing::Values(Crossing{R"({"calling_method_name":"x","calling_method_params":{"n":"Zo\u00eb"}})",
                               R"({"calling_method_name":"x","calling_method_params":{"n":"Zo\u00eb"}})"},
                      Crossing{"", ""},
                      Crossing{"Zo\xC3\xAB \xE2\x82\xAC", "Zo\xC3\xAB \xE2\x82\xAC"},
                      Crossing{"a\0b"s, "a\xC0\x80" "b"},
                      Crossing{"\xF0\x9F\x8D\x95", "\xED\xA0\xBC\xED\xBD\x95"},
                      Crossing{"\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"}));

class TextsThatAreNotUtf8 : public ::testing::TestWithParam<std::string> {};

TEST_P(TextsThatAreNotUtf8, AreRefusedRatherThanHandedToTheJvm) { EXPECT_EQ(eng::toModifiedUtf8(GetParam()), std::nullopt); }

// Covers stray and missing continuation bytes, overlong forms, a surrogate and a value above
// U+10FFFF.
INSTANTIATE_TEST_SUITE_P(ModifiedUtf8, TextsThatAreNotUtf8,
                         ::testing::Values("\xFF", "\x80", "{\xC3", "\xC3\x28", "\xC0\x80", "\xE0\x80\xAF",
                                           "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x8D"));

TEST(ModifiedUtf8, WhatIsNotWellFormedFromTheJvmBecomesTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(eng::fromModifiedUtf8("\xED\xA0\xBC!"), replacement + "!");
    EXPECT_EQ(eng::fromModifiedUtf8("\xED\xBD\x95"), replacement);
    EXPECT_EQ(eng::fromModifiedUtf8("a\xFF"), "a" + replacement);
    // Four-byte sequences do not exist in the modified form; the whole sequence gives one
    // replacement.
    EXPECT_EQ(eng::fromModifiedUtf8("\xF0\x9F\x8D\x95"), replacement);
}

}  // namespace
