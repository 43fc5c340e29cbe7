/*
 * Checks the messages that go out through the bridge and the answers that come back. Outgoing text
 * is compared directly or looked up in the trace. Incoming text goes to receive(), which only
 * queues the matching selector on its target node, so a test has to run a frame before it looks at
 * the result. The bridge is one shared instance, so tests that add selectors clear their group
 * before and after; those selectors capture locals that die with the test.
 */
#include "core/NativeBridge.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;
using testing_support::TraceRecorder;

TEST(NativeBridge, WritesCompactAsciiEscapedMessages) {
    EXPECT_EQ(NativeBridge::encode("hideAd", {}), R"({"calling_method_name":"hideAd"})");
    EXPECT_EQ(NativeBridge::encode("loadAdMobBanner", {{"bundleid", "loadADMob"}}),
              R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})");
    // The two bytes are the UTF-8 form of U+00E9. They must leave as an ASCII escape with capital
    // hex digits; the raw string keeps its backslash as text.
    EXPECT_EQ(NativeBridge::encode("x", {{"text", "caf\xc3\xa9"}}),
              R"({"calling_method_name":"x","calling_method_params":{"text":"caf\u00E9"}})");
}

TEST(NativeBridge, SendsNothingForAnEmptyName) {
    TraceRecorder trace;
    TestEngine test;
    NativeBridge::instance().sendMessage("");
    // Proves that the trace does record messages, so the single match means the empty name was
    // dropped and not that nothing is ever recorded.
    NativeBridge::instance().sendMessage("showAd");
    EXPECT_EQ(trace.matching({R"("ev":"java")"}).size(), 1u);
}

struct Incoming {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    const char* expected;  // what the selector saw, or "" when it must not run
};

class Dispatch : public ::testing::TestWithParam<Incoming> {};

TEST_P(Dispatch, RunsTheFirstMatchingSelectorAsAnActionOfItsTarget) {
    TestEngine test;
    NativeBridge& bridge = NativeBridge::instance();
    std::string seen;
    eng::Node* target = test.scene().addChild(eng::Node::create());
    // Builds a selector that writes its tag and then each parameter, so one string shows which
    // selector ran, how often, and with what in which order.
    auto record = [&seen](const char* tag) {
        return [&seen, tag](eng::Node*, const BridgeParams& parameters) {
            seen += tag;
            for (const auto& [k, v] : parameters) seen += " " + k + "=" + v;
        };
    };
    bridge.removeSelectorGroup("T");
    bridge.addSelector("T", "answer", record("first"), target);
    // Registered under the same name to show that only the earlier one answers; if both ran,
    // "second" would be added to the text.
    bridge.addSelector("T", "answer", record("second"), target);
    bridge.receive(GetParam().text);
    EXPECT_EQ(seen, "") << "selectors run in the target's next action step, not at once";
    test.frame();
    EXPECT_EQ(seen, GetParam().expected);
    bridge.removeSelectorGroup("T");
}

// Values arrive as text in the order of the message (n, t, f stays unsorted), with booleans as 1
// and 0. 12345678901234567 is above 2^53 and has no exact double, so it comes through whole only
// if it is kept as an integer.
INSTANTIATE_TEST_SUITE_P(
    Texts, Dispatch,
    ::testing::Values(
        Incoming{"noParams", R"({"calling_method_name":"answer"})", "first"},
        Incoming{"strings", R"({"calling_method_name":"answer","calling_method_params":{"a":"x","b":"y"}})",
                 "first a=x b=y"},
        Incoming{"numbersAndBooleans",
                 R"({"calling_method_name":"answer","calling_method_params":{"n":42,"t":true,"f":false}})",
                 "first n=42 t=1 f=0"},
        Incoming{"largeAndFractionalNumbers",
                 R"({"calling_method_name":"answer","calling_method_params":)"
                 R"({"id":12345678901234567,"x":1234567.25,"whole":1e15,"tenth":0.1,"tiny":-2.5e-300}})",
                 "first id=12345678901234567 x=1234567.25 whole=1000000000000000 tenth=0.1 tiny=-2.5e-300"},
        Incoming{"unknownName", R"({"calling_method_name":"other"})", ""},
        Incoming{"garbage", "{not json", ""}, Incoming{"notAnObject", "[1,2]", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NativeBridge, DropsAnAnswerWhoseTargetIsGone) {
    TestEngine test;
    NativeBridge& bridge = NativeBridge::instance();
    int runs = 0;
    eng::Node* target = test.scene().addChild(eng::Node::create());
    bridge.removeSelectorGroup("T");
    bridge.addSelector("T", "answer", [&](eng::Node*, const BridgeParams&) { ++runs; }, target);
    target->removeFromParent();
    test.frame();
    bridge.receive(R"({"calling_method_name":"answer"})");
    // Gives a selector queued by mistake time to run before the count is checked.
    test.frames(2);
    EXPECT_EQ(runs, 0);
    bridge.removeSelectorGroup("T");
}

TEST(NativeBridge, TheBannerReportStoresTheHeightAndHidesTheBannerWithoutCallingBack) {
    TraceRecorder trace;
    TestEngine test;
    NativeBridge& bridge = NativeBridge::instance();
    int runs = 0;
    bridge.removeSelectorGroup("bannerSel");
    // Listens for the very name that the bridge handles itself, to show that the report stops
    // there and is not passed on.
    bridge.addSelector("bannerSel", "returnFromBanner", [&](eng::Node*, const BridgeParams&) { ++runs; },
                       &test.scene());
    // The height arrives as the text "96" and is stored as the integer 96.
    bridge.receive(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"96"}})");
    test.frame();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(test.engine().store().getInt("adData"), 96);
    EXPECT_TRUE(test.engine().store().getBool("scaleY"));
    EXPECT_EQ(trace.matching({R"("ev":"java")", R"(\"hideAd\")"}).size(), 1u);
    bridge.removeSelectorGroup("bannerSel");
}

}  // namespace
