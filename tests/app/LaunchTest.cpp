/*
 * Starts the built program as a child process with a small input script, then checks the trace
 * file it leaves behind as plain text. Each test calls traceOf for the lines and narrows them with
 * containing, so the checks depend on the exact spelling and key order of the trace's JSON. The
 * expected frame and time pairs assume 30 frames a second, such as frame 12 at 0.4.
 */
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the real program headless and returns its trace lines.
std::vector<std::string> traceOf(const std::string& script, const std::string& extra = {}) {
    // Has to stay in scope until the trace is read, since the script, the data folder and the
    // trace all live in it.
    testing_support::TempFolder folder;
    const std::string scriptFile = folder.write("script.txt", script);
    const std::string traceFile = folder.file("trace.jsonl");
    const std::string command = std::string(PANTRY_EXECUTABLE) + " --no-gl --seconds 1 --data " +
                                folder.file("data") + " --script " + scriptFile + " --trace " + traceFile + " " +
                                extra + " 2>/dev/null";
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void.
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(traceFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> containing(const std::vector<std::string>& lines, const std::string& piece) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(piece) != std::string::npos) found.push_back(line);
    return found;
}

TEST(Launch, WritesTheLaunchValuesInOrderAndRunsThePolicyScene) {
    const auto lines = traceOf("");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(R"("tag":"main")"), std::string::npos) << lines.front();
    const auto writes = containing(lines, R"("ev":"store")");
    const std::vector<std::string> expected = {
        R"("key":"touchState","value":true)", R"("key":"scaleY","value":false)", R"("key":"adData","value":0)",
        R"("key":"soundState","value":true)", R"("key":"effectState","value":true)",
        R"("key":"firstStart","value":true)", R"("key":"touchState","value":true)",
        R"("key":"bannerAllowed","value":false)", R"("key":"useCase","value":2)", R"("key":"load","value":5)",
        R"("key":"show","value":1)", R"("key":"isAdLoaded","value":false)"};
    // More writes may follow the listed ones. The ASSERT keeps the loop below from indexing past
    // the end.
    ASSERT_GE(writes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(writes[i].find(expected[i]), std::string::npos) << i << ": " << writes[i];
    EXPECT_EQ(containing(lines, R"({"f":0,"t":0.0,"ev":"scene","name":"Policy"})").size(), 1u);
    EXPECT_EQ(containing(lines, R"({"f":12,"t":0.4,"ev":"scene","name":"Splash"})").size(), 1u);
}

TEST(Launch, GoingToTheBackgroundStopsTheFrameLoopWithoutAnyAudioCall) {
    const auto lines = traceOf("at 0.1 background\nat 0.5 foreground\n");
    for (int frame = 3; frame <= 15; ++frame) {
        // The comma ends the number, so frame 3 does not also match frame 30.
        const std::string at = "{\"f\":" + std::to_string(frame) + ",";
        for (const std::string& line : containing(lines, at)) {
            EXPECT_EQ(line.find(R"("ev":"music")"), std::string::npos) << line;
            // The open quote is deliberate: it matches any event whose name begins with effect.
            EXPECT_EQ(line.find(R"("ev":"effect)"), std::string::npos) << line;
        }
    }
    // The policy's 0.4 s wait stood still for the 0.4 s in the background.
    EXPECT_EQ(containing(lines, R"({"f":24,"t":0.8,"ev":"scene","name":"Splash"})").size(), 1u);
}

}  // namespace
