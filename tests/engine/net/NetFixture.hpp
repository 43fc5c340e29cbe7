// What the net tests share: a main-thread queue, a loopback server, short limits and the trace.
#pragma once

#include "LoopbackServer.hpp"

#include "engine/base/MainThreadQueue.hpp"
#include "engine/base/Trace.hpp"
#include "engine/net/NetLimits.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

class NetFixture : public ::testing::Test {
protected:
    NetFixture() {
        eng::Trace::setSink([this](const std::string& line) { traceLines.push_back(line); });
    }
    ~NetFixture() override { eng::Trace::setSink(nullptr); }

    // Short enough that a stalled server ends a request within the test's patience.
    static eng::NetLimits shortLimits() {
        eng::NetLimits limits;
        limits.connectTimeout = std::chrono::seconds(1);
        limits.totalTimeout = std::chrono::seconds(1);
        limits.lowSpeedWindow = std::chrono::seconds(1);
        limits.maxBodyBytes = 64 * 1024;
        return limits;
    }

    // So long that only cancelling can end a stalled transfer within a test.
    static eng::NetLimits patientLimits() {
        eng::NetLimits limits = shortLimits();
        limits.totalTimeout = std::chrono::minutes(5);
        limits.lowSpeedWindow = std::chrono::minutes(5);
        return limits;
    }

    // Runs frames the way the host does until the condition holds; false after a generous deadline.
    template <typename Condition>
    bool drainUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            queue.drain();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Waits without draining, for tests that check nothing runs before the drain.
    bool waitUntilQueued() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (queue.empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    bool traced(const std::string& fragment) const {
        for (const auto& line : traceLines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    // Declared first: it must outlive every client a test creates.
    eng::MainThreadQueue queue;
    LoopbackServer server;
    // Written by the trace sink, which the net code only calls on the main thread.
    std::vector<std::string> traceLines;
};

}  // namespace loopback
