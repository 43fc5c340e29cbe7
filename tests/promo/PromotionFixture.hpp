// A headless engine, a loopback promotion server and the trace, with the keys at their launch values.
#pragma once

#include "LoopbackServer.hpp"
#include "support/TestEngine.hpp"

#include "promo/FeedRequest.hpp"
#include "promo/Promotion.hpp"

#include "engine/net/HttpClient.hpp"
#include "engine/net/PromoHost.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace promo_test {

using loopback::answer;
using loopback::Fault;

inline const std::string kExitFeedPath(promo::kExitFeedPath);
inline const std::string kMainFeedPath(promo::kMainFeedPath);

// Replaces every "{{HOST}}" with host, as the sample server does.
inline std::string withHost(std::string text, const std::string& host) {
    for (std::size_t at; (at = text.find("{{HOST}}")) != std::string::npos;) text.replace(at, 8, host);
    return text;
}

// Every request the server saw has ended, none later than its total time limit after it came;
// the server may take a moment to notice a client that gave up (a dripping one at its next
// byte or two).
inline ::testing::AssertionResult requestsEndedWithinTheirLimits(
    const loopback::LoopbackServer& server, const std::function<eng::NetLimits(const std::string& path)>& limitsFor) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (server.requestsAlive() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (server.requestsAlive() > 0) return ::testing::AssertionFailure() << "a request is still alive";
    for (const auto& [path, lifetime] : server.requestLifetimes())
        if (lifetime > limitsFor(path).totalTimeout + std::chrono::milliseconds(500))
            return ::testing::AssertionFailure() << path << " lived " << lifetime.count() << " ms";
    return ::testing::AssertionSuccess();
}

class PromotionFixture {
protected:
    PromotionFixture() : previousHost_(eng::promoHost()) {
        eng::setPromoHost(host());
        // What the policy and the splash write before the first feed request of a run.
        store().setInt("useCase", 2);
        store().setInt("load", 5);
        store().setInt("show", 1);
        promo::resetPromotionKeys(store());
        trace.clear();
    }
    ~PromotionFixture() {
        // Its downloads must stop while the engine's queue still exists.
        Promotion::destroyInstance();
        eng::setPromoHost(previousHost_);
    }

    std::string host() const { return server.url("").substr(std::string("http://").size()); }
    std::string url(const std::string& path) const { return server.url(path); }
    eng::KeyValueStore& store() { return test.engine().store(); }
    Promotion& promotion() { return *Promotion::instance(); }

    // Runs frames until the condition holds; false after a generous limit.
    template <typename Condition>
    bool runUntil(Condition condition) {
        for (int frame = 0; frame < 5000; ++frame) {
            if (condition()) return true;
            test.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    ::testing::AssertionResult noRequestOutlivedItsLimit(const eng::NetLimits& limits) const {
        return requestsEndedWithinTheirLimits(server, [&](const std::string&) { return limits; });
    }

    bool answered(const std::string& path) { return !events("http", url(path)).empty(); }
    bool bothFeedsAnswered() { return answered(kExitFeedPath) && answered(kMainFeedPath); }

    // The trace's events of one kind as short lines: "key=value" for store writes, "url status" for
    // HTTP answers, "url ok|failed" for downloads, "tag: text" for log lines. With a fragment, only
    // the lines that contain it.
    std::vector<std::string> events(const std::string& kind, const std::string& fragment = {}) const {
        std::vector<std::string> found;
        for (const std::string& line : trace.lines()) {
            json_t* event = json_loads(line.c_str(), 0, nullptr);
            if (!event) continue;
            if (text(event, "ev") == kind) {
                const std::string shortLine = summary(kind, event);
                if (shortLine.find(fragment) != std::string::npos) found.push_back(shortLine);
            }
            json_decref(event);
        }
        return found;
    }
    std::vector<std::string> storeWrites(const std::string& fragment = {}) const { return events("store", fragment); }

    std::string fileInWritableFolder(const std::string& name) const { return test.data().file(name); }
    bool fileExists(const std::string& name) const { return std::filesystem::exists(fileInWritableFolder(name)); }
    std::string contentOf(const std::string& name) const {
        std::ifstream stream(fileInWritableFolder(name), std::ios::binary);
        std::ostringstream content;
        content << stream.rdbuf();
        return content.str();
    }

    // Declared first: it outlives every client of the engine.
    loopback::LoopbackServer server;
    testing_support::TraceRecorder trace;
    testing_support::TestEngine test;

private:
    static std::string text(json_t* event, const char* member) {
        const char* value = json_string_value(json_object_get(event, member));
        return value ? value : "";
    }
    static std::string valueText(json_t* value) {
        if (json_is_string(value)) return json_string_value(value);
        if (json_is_boolean(value)) return json_is_true(value) ? "true" : "false";
        if (json_is_integer(value)) return std::to_string(json_integer_value(value));
        return "?";
    }
    static std::string summary(const std::string& kind, json_t* event) {
        if (kind == "store") return text(event, "key") + "=" + valueText(json_object_get(event, "value"));
        if (kind == "http") return text(event, "url") + " " + valueText(json_object_get(event, "status"));
        if (kind == "download") return text(event, "url") + (json_is_true(json_object_get(event, "ok")) ? " ok" : " failed");
        if (kind == "log") return text(event, "tag") + ": " + text(event, "text");
        return kind;
    }

    std::string previousHost_;
};

}  // namespace promo_test
