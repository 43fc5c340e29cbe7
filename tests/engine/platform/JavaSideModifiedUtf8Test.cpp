/*
 * Checks the conversions between UTF-8 and the JVM's modified form in both directions. Towards the
 * JVM, malformed text gives nullopt and no string at all; from the JVM, the malformed part is
 * replaced and the rest is kept.
 */
#include "engine/java/ModifiedUtf8.hpp"

#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct Crossing {
    const char* name;
    std::string utf8;
    std::string modified;
};

class TextsForTheJvm : public ::testing::TestWithParam<Crossing> {};

TEST_P(TextsForTheJvm, CrossInTheJvmsFormAndComeBackUnchanged) {
    EXPECT_EQ(eng::toModifiedUtf8(GetParam().utf8), GetParam().modified);
    EXPECT_EQ(eng::fromModifiedUtf8(GetParam().modified), GetParam().utf8);
}

// The two forms differ only for NUL, written as C0 80, and for characters above U+FFFF, written as
// two surrogates of three bytes each: U+1F355 becomes D83C DF55, so ED A0 BC ED BD 95. The s
// suffix keeps the NUL inside the string, and "\x80" "b" is split because b would be read as
// another hex digit.
INSTANTIATE_TEST_SUITE_P(
    ModifiedUtf8, TextsForTheJvm,
    ::testing::Values(Crossing{"JsonMessage", R"({"calling_method_name":"x","calling_method_params":{"n":"Zo\u00eb"}})",
                               R"({"calling_method_name":"x","calling_method_params":{"n":"Zo\u00eb"}})"},
                      Crossing{"Empty", "", ""},
                      Crossing{"TwoAndThreeByteCharacters", "Zo\xC3\xAB \xE2\x82\xAC", "Zo\xC3\xAB \xE2\x82\xAC"},
                      Crossing{"NulCharacter", "a\0b"s, "a\xC0\x80" "b"},
                      Crossing{"FourByteCharacter", "\xF0\x9F\x8D\x95", "\xED\xA0\xBC\xED\xBD\x95"},
                      Crossing{"LargestCodePoint", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"}),
    [](const auto& info) { return std::string(info.param.name); });

class TextsThatAreNotUtf8 : public ::testing::TestWithParam<std::string> {};

TEST_P(TextsThatAreNotUtf8, AreRefusedRatherThanHandedToTheJvm) { EXPECT_EQ(eng::toModifiedUtf8(GetParam()), std::nullopt); }

// Stray and cut-off bytes, overlong forms, a surrogate and a value above U+10FFFF. C0 80 is
// refused here although it is valid in the modified form.
INSTANTIATE_TEST_SUITE_P(ModifiedUtf8, TextsThatAreNotUtf8,
                         ::testing::Values("\xFF", "\x80", "{\xC3", "\xC3\x28", "\xC0\x80", "\xE0\x80\xAF",
                                           "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x9F\x8D"),
                         testing_support::TextCaseName());

TEST(ModifiedUtf8, WhatIsNotWellFormedFromTheJvmBecomesTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(eng::fromModifiedUtf8("\xED\xA0\xBC!"), replacement + "!");
    EXPECT_EQ(eng::fromModifiedUtf8("\xED\xBD\x95"), replacement);
    EXPECT_EQ(eng::fromModifiedUtf8("a\xFF"), "a" + replacement);
    // Modified UTF-8 has no four-byte form, so the whole sequence becomes a single replacement
    // character, not four.
    EXPECT_EQ(eng::fromModifiedUtf8("\xF0\x9F\x8D\x95"), replacement);
}

}  // namespace
