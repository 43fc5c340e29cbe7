/*
 * Pins down which ids promo::storeLink turns into a market link and which it refuses, where a
 * refusal must both return nothing and leave a log line in the trace.
 */
#include "promo/StoreLink.hpp"

#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StoreLinkTest, PlainPackageIdsBecomeMarketLinks) {
    for (const char* id : {"com.Orlaby.PantryParade", "com.orlaby.game_2", "a.b", "A1.b_.C2.d"})
        EXPECT_EQ(promo::storeLink(id), std::string("market://details?id=") + id) << id;
}

TEST(StoreLinkTest, AnythingElseOpensNothingAndWritesALogLine) {
    const char* refused[] = {"",
                             "PantryParade",
                             "com..Orlaby",
                             ".com.Orlaby",
                             "com.Orlaby.",
                             "-com.Orlaby",
                             "com.Orlaby&referrer=x",
                             "com.Orlaby/../../etc",
                             "http://evil.example/x.y",
                             "com.Orlaby;rm -rf",
                             "com.Orlaby PantryParade",
                             "com.Orlaby\n.x",
                             // The feeds trim their ids; a link is never built from a padded one.
                             " com.Orlaby.PantryParade",
                             "com.Orlaby.PantryParade\r",
                             "com.Orl\xc3\xa4.by"};
    for (const char* id : refused) {
        // A new recorder for each id keeps earlier refusals out of the count below.
        testing_support::TraceRecorder trace;
        EXPECT_FALSE(promo::storeLink(id)) << id;
        // Exactly one line: a silent refusal fails here, and so does one logged twice.
        EXPECT_EQ(trace.matching({"\"ev\":\"log\"", "\"tag\":\"promo\"", "not a package id"}).size(), 1u) << id;
    }
}

}  // namespace
