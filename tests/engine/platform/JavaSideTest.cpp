/*
 * Exercises the text channel between the game and Java. Outgoing texts are traced and handed to
 * the installed side at once, while incoming ones may come from any thread and wait in the
 * main-thread queue until the next frame calls the receiver. A text belongs to the side that was
 * installed when it arrived, so it is lost if that side is replaced or no engine exists.
 */
#include "engine/base/MainThreadQueue.hpp"
#include "engine/platform/JavaSide.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using testing_support::TestEngine;
using testing_support::TraceRecorder;

struct Arrival {
    std::string text;
    std::thread::id thread;
};

// What a Java side receives, and on which thread.
struct Arrivals {
    void listenTo(eng::JavaSide& side) {
        // The receiver keeps a pointer to this object, so Arrivals must stay in place while frames
        // run.
        side.setReceiver([this](const std::string& text) { list.push_back({text, std::this_thread::get_id()}); });
    }
    std::vector<Arrival> list;
};

TEST(JavaSide, EverySentTextIsTracedAndTheAbsentJavaSideNeverAnswers) {
    TraceRecorder trace;
    TestEngine test;
    Arrivals arrivals;
    arrivals.listenTo(test.engine().java());
    test.engine().java().send(R"({"calling_method_name":"loadAdMobBanner"})");
    test.frames(120);
    // The sent JSON appears as a string inside the trace's own JSON, hence the escaped quotes.
    EXPECT_EQ(trace.matching({R"("ev":"java")", R"("text":"{\"calling_method_name\":\"loadAdMobBanner\"}")"}).size(), 1u);
    EXPECT_TRUE(arrivals.list.empty());
}

TEST(JavaSide, TextsFromOtherThreadsReachTheReceiverOnTheMainThreadInTheNextFrame) {
    TestEngine test;
    Arrivals arrivals;
    arrivals.listenTo(test.engine().java());
    std::vector<std::thread> javaThreads;
    for (int i = 0; i < 4; ++i)
        javaThreads.emplace_back([i] {
            // Gives every text its own number: thread 2 sends 100 to 149.
            for (int n = 0; n < 50; ++n) eng::deliverFromJava("text " + std::to_string(i * 50 + n));
        });
    for (std::thread& thread : javaThreads) thread.join();
    // All threads have finished, yet nothing may arrive before a frame runs.
    EXPECT_TRUE(arrivals.list.empty());
    test.frame();
    ASSERT_EQ(arrivals.list.size(), 200u);
    std::vector<bool> seen(200, false);
    for (const Arrival& arrival : arrivals.list) {
        EXPECT_EQ(arrival.thread, std::this_thread::get_id());
        // Skips "text " to get the number. With 200 arrivals and 200 distinct numbers, none is
        // lost or doubled; order is not checked.
        seen.at(std::stoul(arrival.text.substr(5))) = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 200);
}

TEST(JavaSide, TextsFromJavaWhileNoEngineExistsAreDropped) {
    eng::deliverFromJava("nobody listens");
    TestEngine test;
    Arrivals arrivals;
    arrivals.listenTo(test.engine().java());
    test.frames(2);
    EXPECT_TRUE(arrivals.list.empty());
}

TEST(JavaSide, TextsQueuedForASideThatWasReplacedGoToNobody) {
    TestEngine test;
    Arrivals arrivals;
    arrivals.listenTo(test.engine().java());
    eng::deliverFromJava("for the old side");
    // Passing null still leaves a side that java() can return.
    test.engine().setJava(nullptr);
    test.frame();
    EXPECT_TRUE(arrivals.list.empty());
    // Sent before the receiver is set: the receiver is looked up on delivery, not when queuing.
    eng::deliverFromJava("for the new side");
    arrivals.listenTo(test.engine().java());
    test.frame();
    ASSERT_EQ(arrivals.list.size(), 1u);
    EXPECT_EQ(arrivals.list[0].text, "for the new side");
}

// A Java side that keeps what reaches its transport.
class RecordingJavaSide : public eng::JavaSide {
public:
    // Only a reference is kept, so the vector must outlive the last send.
    RecordingJavaSide(eng::MainThreadQueue& queue, std::vector<std::string>& sent) : JavaSide(queue), sent_(sent) {}

protected:
    void transmit(const std::string& jsonText) override { sent_.push_back(jsonText); }

private:
    std::vector<std::string>& sent_;
};

TEST(JavaSide, TheInstalledSideGetsWhatTheGameSends) {
    TestEngine test;
    std::vector<std::string> sent;
    test.engine().setJava(std::make_unique<RecordingJavaSide>(test.engine().mainThread(), sent));
    test.engine().java().send(R"({"calling_method_name":"showAd"})");
    EXPECT_EQ(sent, std::vector<std::string>{R"({"calling_method_name":"showAd"})"});
}

}  // namespace
