/*
 * Feeds script text to host::parseScript and checks the commands or the error that come back. Good
 * scripts go through one helper that unwraps the parser's result into a plain list, while each
 * malformed line is parsed behind a good one and must come back as an error with its line number.
 */
#include "host/Script.hpp"

#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace {

using host::ScriptCommand;

// An error is recorded as a failure and gives an empty list, so the size check in the calling test
// stops it before it indexes a command.
std::vector<ScriptCommand> parsed(const std::string& text) {
    auto result = host::parseScript(text);
    if (auto* error = std::get_if<host::ScriptError>(&result)) ADD_FAILURE() << error->message;
    auto* commands = std::get_if<std::vector<ScriptCommand>>(&result);
    return commands ? *commands : std::vector<ScriptCommand>{};
}

TEST(Script, TurnsTimesIntoTheFirstFrameAtOrAfterThem) {
    // A "+" time counts from the line before it: 1 + 0.5 is 1.5 s, or frame 45 at 30 frames a
    // second.
    const auto commands = parsed("# a comment\n\nat 0 tap 10 20\nat 1 key back\n+0.5 down @a/b\n"
                                 "+0.01 move 1 2\nat 0.1 background\n");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].frame, 0);
    EXPECT_EQ(commands[1].frame, 3);  // at 0.1, sorted by time
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Background);
    EXPECT_EQ(commands[2].frame, 30);
    EXPECT_EQ(commands[3].frame, 45);
    EXPECT_EQ(commands[3].from.path, "a/b");
    EXPECT_EQ(commands[4].frame, 46);  // 1.51 s is 45.3 frames
}

TEST(Script, ReadsEveryCommandsArguments) {
    // The times are equal, so the indexes below also need the commands to keep the order of their
    // lines.
    const auto commands = parsed("at 0 drag 1 2 @x 5\nat 0 drag 1 2 3 4\nat 0 rub @hair 12\n"
                                 "at 0 shot out.png\nat 0 java {\"calling_method_name\": \"x\"}\nat 0 quit\n");
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].to.path, "x");
    EXPECT_EQ(commands[0].count, 5);
    // The second drag gives no count and gets 10.
    EXPECT_EQ(commands[1].count, 10);
    EXPECT_EQ(commands[1].to.point, (eng::Vec2{3, 4}));
    EXPECT_EQ(commands[2].count, 12);
    EXPECT_EQ(commands[3].text, "out.png");
    EXPECT_EQ(commands[4].text, "{\"calling_method_name\": \"x\"}");
}

class MalformedLine : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedLine, IsReportedWithItsLineNumber) {
    auto result = host::parseScript(std::string("at 0 tap 1 1\n") + GetParam() + "\n");
    auto* error = std::get_if<host::ScriptError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 2);
}

// The last two are well formed, but their times are too large to be accepted.
INSTANTIATE_TEST_SUITE_P(Lines, MalformedLine,
                         ::testing::Values("tap 1 1", "at x tap 1 1", "at -1 tap 1 1", "+ tap 1 1", "at 1",
                                           "at 1 jump", "at 1 tap 1", "at 1 tap 1 2 3", "at 1 tap @",
                                           "at 1 drag 1 2 3", "at 1 drag 1 2 3 4 0", "at 1 rub 1 2",
                                           "at 1 key home", "at 1 shot", "at 1 quit now", "at 1 java",
                                           "at 1e300 tap 1 1", "+604801 quit"),
                         testing_support::TextCaseName());

}  // namespace
