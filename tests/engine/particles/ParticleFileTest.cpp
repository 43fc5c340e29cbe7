/*
 * Feeds property-list text to the particle parser and checks both outcomes: a filled config with
 * nothing logged, or no config and exactly one log line that names the file and the trouble. The
 * parser cases work on strings and need no engine; the later tests go through
 * ParticleSystem::create, which finds its files in the engine's search paths. A TraceRecorder is
 * started before each step under test, because the log lines are judged from what it recorded.
 */
#include "engine/base/FileUtils.hpp"
#include "engine/particles/ParticleFile.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using eng::EmitterMode;
using eng::ParticleConfig;
using eng::ParticlePositionType;

// Wraps bare key and value entries in a valid document, so a case built with it can only fail
// because of its entries.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

// One set of entries with the checks that belong to it; the check runs only after parsing has
// given a config.
struct ParseCase {
    const char* name;
    std::string entries;
    std::function<void(const ParticleConfig&)> check;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on
// failure instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ParticleFileParses : public ::testing::TestWithParam<ParseCase> {};

// Besides the values, this demands silence: even the case with unknown keys must parse without a
// log line.
TEST_P(ParticleFileParses, IntoTheSettingsItNames) {
    testing_support::TraceRecorder trace;
    const std::optional<ParticleConfig> config = eng::parseParticleFile(plist(GetParam().entries), "fixture.plist");
    ASSERT_TRUE(config.has_value());
    GetParam().check(*config);
    EXPECT_TRUE(trace.matching({"\"ev\":\"log\""}).empty());
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    KeySets, ParticleFileParses,
    ::testing::Values(
        ParseCase{"gravityMode",
                  "<key>emitterMode</key><string>gravity</string><key>maxParticles</key><integer>50</integer>"
                  "<key>emissionRate</key><real>25.5</real><key>speed</key><real>120</real>"
                  "<key>speedVariance</key><real>30</real><key>gravityY</key><real>-98</real>"
                  "<key>radialAcceleration</key><integer>-20</integer>"
                  "<key>tangentialAccelerationVariance</key><real>5</real>"
                  "<key>texture</key><string>particles/star.png</string><key>blendAdditive</key><true/>",
                  [](const ParticleConfig& c) {
                      EXPECT_EQ(c.emitterMode, EmitterMode::Gravity);
                      EXPECT_EQ(c.maxParticles, 50);
                      EXPECT_FLOAT_EQ(c.emissionRate, 25.5f);
                      EXPECT_FLOAT_EQ(c.speed.value, 120.0f);
                      EXPECT_FLOAT_EQ(c.speed.variance, 30.0f);
                      EXPECT_FLOAT_EQ(c.gravityY, -98.0f);
                      // The file gives this number as an integer element while its neighbours are
                      // reals; both kinds must be accepted for a fractional setting.
                      EXPECT_FLOAT_EQ(c.radialAcceleration.value, -20.0f);
                      EXPECT_FLOAT_EQ(c.tangentialAcceleration.variance, 5.0f);
                      EXPECT_EQ(c.texture, "particles/star.png");
                      EXPECT_TRUE(c.blendAdditive);
                  }},
        ParseCase{"radiusMode",
                  "<key>emitterMode</key><string>radius</string><key>startRadius</key><real>10</real>"
                  "<key>endRadius</key><real>80</real><key>endRadiusVariance</key><real>8</real>"
                  "<key>rotatePerSecond</key><real>-90</real><key>positionType</key><string>grouped</string>",
                  [](const ParticleConfig& c) {
                      EXPECT_EQ(c.emitterMode, EmitterMode::Radius);
                      EXPECT_FLOAT_EQ(c.startRadius.value, 10.0f);
                      // ASSERT leaves the lambda here, so the optional is not dereferenced when it
                      // is empty.
                      ASSERT_TRUE(c.endRadius.has_value());
                      EXPECT_FLOAT_EQ(c.endRadius->value, 80.0f);
                      EXPECT_FLOAT_EQ(c.endRadius->variance, 8.0f);
                      EXPECT_FLOAT_EQ(c.rotatePerSecond.value, -90.0f);
                      // The word "grouped" in a file maps to Relative, the mode in which particles
                      // follow their emitter.
                      EXPECT_EQ(c.positionType, ParticlePositionType::Relative);
                  }},
        ParseCase{"foreverByDefault", "<key>life</key><real>2</real><key>maxParticles</key><integer>40</integer>",
                  [](const ParticleConfig& c) {
                      // A negative duration means endless emission, and it is what a file without
                      // the key gets.
                      EXPECT_LT(c.duration, 0.0f);
                      // With no rate given it is derived as maxParticles / life, here 40 / 2 = 20
                      // a second.
                      EXPECT_FLOAT_EQ(c.emissionRate, 20.0f);  // keeps the pool full
                      EXPECT_EQ(c.positionType, ParticlePositionType::Free);
                      EXPECT_FALSE(c.blendAdditive);
                      EXPECT_FALSE(c.endSize.has_value());
                      // Index 3 is alpha. An absent end value stays empty rather than becoming
                      // zero, so a missing end differs from an end of 0.
                      EXPECT_FALSE(c.endColor[3].has_value());
                  }},
        ParseCase{"finiteDurationWithColours",
                  "<key>duration</key><real>0.25</real><key>startColorRed</key><real>0.5</real>"
                  "<key>startColorRedVariance</key><real>0.1</real><key>endColorAlpha</key><real>0</real>"
                  "<key>endSizeVariance</key><real>9</real>",
                  [](const ParticleConfig& c) {
                      EXPECT_FLOAT_EQ(c.duration, 0.25f);
                      EXPECT_FLOAT_EQ(c.startColor[0].value, 0.5f);
                      EXPECT_FLOAT_EQ(c.startColor[0].variance, 0.1f);
                      // Green was not named in the file and keeps its default of 1.
                      EXPECT_FLOAT_EQ(c.startColor[1].value, 1.0f);
                      ASSERT_TRUE(c.endColor[3].has_value());
                      // An explicit 0 counts as a named end, so the optional is set and holds
                      // zero.
                      EXPECT_FLOAT_EQ(c.endColor[3]->value, 0.0f);
                      // Each channel is optional by itself: naming the end alpha does not give red
                      // an end.
                      EXPECT_FALSE(c.endColor[0].has_value());
                      EXPECT_FALSE(c.endSize.has_value());  // a variance alone names no end
                  }},
        ParseCase{"unknownKeysIgnored",
                  "<key>sparkleFactor</key><real>3</real><key>tags</key><array><string>a</string></array>"
                  "<key>nested</key><dict><key>x</key><real>1</real></dict><key>life</key><real>4</real>",
                  [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.life.value, 4.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::string text;
    const char* place;  // what the log line must say besides the file name
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class MalformedParticleFile : public ::testing::TestWithParam<FaultCase> {};

// Exactly one line is wanted, so a parser that reports the same fault at two levels fails here.
// The size is asserted before lines[0] is read.
TEST_P(MalformedParticleFile, GivesNoSettingsAndOneLogLineNamingTheFile) {
    testing_support::TraceRecorder trace;
    EXPECT_FALSE(eng::parseParticleFile(GetParam().text, "particles/broken.plist").has_value());
    const auto lines = trace.matching({"\"ev\":\"log\""});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("particles/broken.plist"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().place), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedParticleFile,
    ::testing::Values(
        FaultCase{"unclosedElement", "<plist>\n<dict>\n<key>life<key>\n</dict></plist>", "line 4"},
        FaultCase{"empty", "", "line 1"},
        FaultCase{"noPropertyList", "<dict><key>life</key><real>1</real></dict>", "<plist>"},
        FaultCase{"keyWithoutValue", plist("<key>life</key><key>speed</key><real>1</real>"), "life"},
        FaultCase{"valueWithoutKey", plist("<real>1</real>"), "<real>"},
        FaultCase{"wrongType", plist("<key>maxParticles</key><string>many</string>"), "maxParticles"},
        FaultCase{"notANumber", plist("<key>speed</key><real>fast</real>"), "fast"},
        FaultCase{"unknownMode", plist("<key>emitterMode</key><string>spiral</string>"), "spiral"},
        FaultCase{"unknownPositionType", plist("<key>positionType</key><string>sticky</string>"), "sticky"},
        FaultCase{"noParticles", plist("<key>maxParticles</key><integer>0</integer>"), "maxParticles"},
        FaultCase{"negativeLife", plist("<key>life</key><real>-1</real>"), "life"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystemFile, MissingOrMalformedGivesNoSystemAndOneLogLine) {
    testing_support::TempFolder root;
    // Both elements are left open, so this file exists but cannot be parsed, unlike none.plist,
    // which is never written.
    root.write("particles/broken.plist", "<plist><dict>");
    root.write("particles/good.plist", plist("<key>maxParticles</key><integer>5</integer>"));
    testing_support::TestEngine test(root.str());
    for (const std::string name : {"particles/none.plist", "particles/broken.plist"}) {
        // A fresh recorder for each name keeps the first file's log line out of the second's
        // count.
        testing_support::TraceRecorder trace;
        EXPECT_EQ(eng::ParticleSystem::create(name), nullptr);
        const auto lines = trace.matching({"\"ev\":\"log\""});
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    }
    const auto good = eng::ParticleSystem::create("particles/good.plist");
    ASSERT_NE(good, nullptr);
    // Shows that the same folder and engine do load a valid file, so the failures above come from
    // the files themselves.
    EXPECT_EQ(good->config().maxParticles, 5);
}

TEST(GameParticleFiles, EveryOneLoadsWithItsPicture) {
    testing_support::TestEngine test(PANTRY_SOURCE_DIR "/assets");
    // Pictures are named without their folder in some places, so these asset folders are searched
    // as well as the root.
    for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
        test.engine().files().addSearchPath(path);
    testing_support::TraceRecorder trace;
    for (const char* name : {"tinySound", "tinyExp", "explosion", "moveParticle", "endScene", "dressExp",
                             "playHeart", "click_1", "onPodium"}) {
        const std::string file = std::string("particles/") + name + ".plist";
        const auto system = eng::ParticleSystem::create(file);
        ASSERT_NE(system, nullptr) << file;
        EXPECT_FALSE(system->config().texture.empty()) << file;
        // An empty full path means that the texture was not found in any search path.
        EXPECT_FALSE(test.engine().files().fullPathFor(system->config().texture).empty()) << file;
    }
    // Covers the whole loop, so loading must also pass without a single log line.
    EXPECT_TRUE(trace.matching({"\"ev\":\"log\""}).empty());
}

}  // namespace
