/*
 * Checks that promoUrl gives an empty address without a host and otherwise joins host and path,
 * restoring the built host because the setting outlives the test.
 */
#include "engine/net/PromoHost.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PromoHostTest, FeedAddressNeedsAHost) {
    const std::string built = eng::promoHost();

    eng::setPromoHost("");
    EXPECT_EQ(eng::promoUrl("/orlaby_extra/universal/back_exit.xml"), "");
    eng::setPromoHost("127.0.0.1:8765");
    EXPECT_EQ(eng::promoUrl("/orlaby_extra/universal/back_exit.xml"),
              "http://127.0.0.1:8765/orlaby_extra/universal/back_exit.xml");

    eng::setPromoHost(built);
}

}  // namespace
