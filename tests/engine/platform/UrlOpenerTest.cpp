/*
 * Checks which addresses UrlOpener accepts, first through the static isAllowed() and then through
 * open(), whose return value must agree with the line it leaves in the trace.
 */
#include "engine/platform/UrlOpener.hpp"
#include "support/TestEngine.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

class UrlPolicy : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPolicy, OpensOnlyStoreAndWebAddresses) {
    EXPECT_EQ(eng::UrlOpener::isAllowed(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlPolicy,
    ::testing::Values(UrlCase{"market://details?id=com.Orlaby.PantryParade", true},
                      UrlCase{"market://search?q=pub:Orlaby", true}, UrlCase{"https://example.org/privacy/", true},
                      UrlCase{"HTTP://example.org", true}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"--help", false},
                      UrlCase{"-http://x", false}, UrlCase{"", false}, UrlCase{"example.org", false},
                      UrlCase{"https://x\n--y", false}),
    [](const auto& info) { return testing_support::caseName(info.param.url, info.index); });

TEST(UrlOpener, TracesWhatItOpensAndLogsWhatItRefuses) {
    testing_support::TraceRecorder trace;
    const eng::UrlOpener opener(eng::UrlOpener::Mode::TraceOnly);
    EXPECT_TRUE(opener.open("market://details?id=a.b"));
    EXPECT_FALSE(opener.open("file:///x"));
    EXPECT_EQ(trace.matching({R"("ev":"url")", R"("url":"market://details?id=a.b")"}).size(), 1u);
    // Counted again without the address: the refused one must not leave a url line of its own.
    EXPECT_EQ(trace.matching({R"("ev":"url")"}).size(), 1u);
    EXPECT_EQ(trace.matching({R"("ev":"log")", "refused"}).size(), 1u);
}

}  // namespace
