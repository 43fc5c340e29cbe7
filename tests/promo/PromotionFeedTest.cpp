/*
 * Runs the promotion feed parsers over tables of hand-written texts and compares the fields they
 * return. The main-feed parser hands back its app ids as one undivided text, which splitAppIds
 * then spreads over four slots, while the exit-feed parser fills its four slots itself. A text of
 * the wrong shape must give an empty result instead of a partly filled feed. The last two tests
 * put the sample server's own feeds through the same parsers and look for the pictures they name
 * among the sample files.
 */
#include "promo/PromotionFeed.hpp"
#include "promo/StoreLink.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one text must parse to. appIds is the undivided sixth field; cutting it at the commas is a
// separate step, so a blank after a comma is still in it.
struct MainFeedCase {
    const char* name;
    std::string text;
    bool switch1On, switch2On;
    int useCase, load, show;
    std::string appIds, thumbImageUrl, adPackageId, adImageUrl;
};

TEST(PromotionFeedTest, MainFeedFieldsAreTheTextsAfterTheLastEqualsSign) {
    const std::vector<MainFeedCase> cases = {
        {"switch 1 off, no pictures",
         "s1=off|s2=on|useCase=1|load=5|show=1|apps=com.a.One,com.a.Two,com.a.Three,com.a.Four|thumb=|ad=com.a.Ad|adImage=",
         false, true, 1, 5, 1, "com.a.One,com.a.Two,com.a.Three,com.a.Four", "", "com.a.Ad", ""},
        {"two equals signs", "a=b=on|x=on|n=m=3|4|5|ids=k=com.a.One,com.a.Four|t=u=http://h/n.png|ad==com.a.Ad|i=http://h/a.png",
         true, true, 3, 4, 5, "com.a.One,com.a.Four", "http://h/n.png", "com.a.Ad", "http://h/a.png"},
        {"fields without names", "on|ON|3|0|007|com.a.One|http://h/n.png?x=1|com.a.Ad|", true, false, 3, 0, 7,
         "com.a.One", "1", "com.a.Ad", ""},
        {"blanks around the values", "s1= on |s2=\ton\r\n| 3|0 |\r\n7\r\n|ids= com.a.One, com.a.Four |t= http://h/n.png\t"
         "|ad=com.a.Ad\r\n|i=http://h/a.png\r\n",
         true, true, 3, 0, 7, "com.a.One, com.a.Four", "http://h/n.png", "com.a.Ad", "http://h/a.png"},
    };
    for (const MainFeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto feed = promo::parseMainFeed(c.text);
        ASSERT_TRUE(feed);
        EXPECT_EQ(feed->switch1On, c.switch1On);
        EXPECT_EQ(feed->switch2On, c.switch2On);
        EXPECT_EQ(feed->useCase, c.useCase);
        EXPECT_EQ(feed->load, c.load);
        EXPECT_EQ(feed->show, c.show);
        EXPECT_EQ(feed->appIds, c.appIds);
        EXPECT_EQ(feed->thumbImageUrl, c.thumbImageUrl);
        EXPECT_EQ(feed->adPackageId, c.adPackageId);
        EXPECT_EQ(feed->adImageUrl, c.adImageUrl);
    }
}

// Exactly nine fields are needed, and the third to fifth must be whole numbers without a plus
// sign, a fraction or an inner blank. One bad number refuses the whole feed, not just its own
// value.
TEST(PromotionFeedTest, MainFeedOfTheWrongShapeIsRefused) {
    for (const std::string text : {"", "NULL", "on|on|1|5|1|ids|thumb|ad", "on|on|1|5|1|ids|thumb|ad|image|extra",
                                   "on|on|one|5|1|ids|thumb|ad|image", "on|on|1||1|ids|thumb|ad|image",
                                   "on|on|1|5|1 0|ids|thumb|ad|image", "on|on|1|5|+1|ids|thumb|ad|image",
                                   "on|on|1| |1|ids|thumb|ad|image",
                                   "on|on|1|-|1|ids|thumb|ad|image", "on|on|1|5.5|1|ids|thumb|ad|image"}) {
        EXPECT_FALSE(promo::parseMainFeed(text)) << text;
    }
}

struct NumbersCase {
    const char* numbers;
    int useCase, load, show;
    bool logged;
};

// useCase may run from 0 to 9, load and show from 0 to 30, ends included. A number outside its
// range falls back alone to its launch value (2, 5 or 1), so "3|99999999999999999999999|4" gives
// 3, 5 and 4 although the middle one overflows an int.
TEST(PromotionFeedTest, NumbersOutsideTheirRangeGiveTheLaunchValuesWithOneLogLine) {
    const std::vector<NumbersCase> cases = {
        {"9|30|30", 9, 30, 30, false},
        {"0|0|0", 0, 0, 0, false},
        {"2147483647|5|1", 2, 5, 1, true},
        {"1|2147483647|2147483647", 1, 5, 1, true},
        {"-1|-5|-2147483648", 2, 5, 1, true},
        {"10|31|31", 2, 5, 1, true},
        {"3|99999999999999999999999|4", 3, 5, 4, true},
    };
    for (const NumbersCase& c : cases) {
        testing_support::TraceRecorder trace;
        const auto feed = promo::parseMainFeed(std::string("on|on|") + c.numbers + "|ids|thumb|ad|image");
        ASSERT_TRUE(feed) << c.numbers;
        EXPECT_EQ(feed->useCase, c.useCase) << c.numbers;
        EXPECT_EQ(feed->load, c.load) << c.numbers;
        EXPECT_EQ(feed->show, c.show) << c.numbers;
        // One line covers the whole feed: "10|31|31" has three numbers out of range and still logs
        // once. The recorder is new for each case, so earlier lines do not count.
        EXPECT_EQ(trace.matching({R"("ev":"log")", "out of range"}).size(), c.logged ? 1u : 0u) << c.numbers;
    }
}

struct AppIdsCase {
    const char* text;
    promo::AppIds expected;
};

// The first slot takes the text before the first comma and the fourth the text after the last one,
// so a single id lands in both. The middle slots change only when the text has an id for them:
// "a.A,b.B,d.D" replaces the second and keeps "old.Three". With five ids the fourth, "x.X", is
// dropped.
TEST(PromotionFeedTest, AppIdsWithFewerCommasKeepTheMiddleIdsTheyHad) {
    const promo::AppIds before = {"old.One", "old.Two", "old.Three", "old.Four"};
    const std::vector<AppIdsCase> cases = {
        {"a.A,b.B,c.C,d.D", {"a.A", "b.B", "c.C", "d.D"}},
        {"a.A,d.D", {"a.A", "old.Two", "old.Three", "d.D"}},
        {"a.A,b.B,d.D", {"a.A", "b.B", "old.Three", "d.D"}},
        {"a.A", {"a.A", "old.Two", "old.Three", "a.A"}},
        {"a.A,b.B,c.C,x.X,d.D", {"a.A", "b.B", "c.C", "d.D"}},
        {"", {"", "old.Two", "old.Three", ""}},
        {" a.A, b.B,\tc.C ,\r\nd.D\r\n", {"a.A", "b.B", "c.C", "d.D"}},
        {"a.A, a. B", {"a.A", "old.Two", "old.Three", "a. B"}},
    };
    for (const AppIdsCase& c : cases) {
        // splitAppIds writes into the array it is given, so each case starts from a fresh copy of
        // the old ids.
        promo::AppIds ids = before;
        promo::splitAppIds(c.text, ids);
        EXPECT_EQ(ids, c.expected) << c.text;
    }
}

struct ExitFeedCase {
    const char* name;
    const char* text;
    promo::AppIds ids;
    const char* imageUrl;
};

// With repeated tags the last pair counts, so the "x" and "no" of the wrapped case are passed
// over. Without ids tags the whole text is taken as the ids, and without picture tags the address
// is empty; neither refuses the feed.
TEST(PromotionFeedTest, ExitFeedIdsAndAddressComeFromBetweenTheTags) {
    const promo::AppIds ids = {"com.a.One", "com.a.Two", "com.a.Three", "com.a.Four"};
    const std::vector<ExitFeedCase> cases = {
        {"plain", "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img>http://h/e.png</img>", ids, "http://h/e.png"},
        {"line breaks around the tags",
         "\n<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids>\r\n<img>http://h/e.png</img>\n", ids,
         "http://h/e.png"},
        {"wrapped in other tags",
         "<exit><ids>x</ids><ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img>no</img><img>http://h/e.png</img></exit>",
         ids, "http://h/e.png"},
        {"empty address", "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img></img>", ids, ""},
        {"no picture tags", "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids>", ids, ""},
        {"no tags at all", "com.a.One,com.a.Two,com.a.Three,com.a.Four", ids, ""},
    };
    for (const ExitFeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto feed = promo::parseExitFeed(c.text);
        ASSERT_TRUE(feed);
        EXPECT_EQ(feed->ids, c.ids);
        EXPECT_EQ(feed->imageUrl, c.imageUrl);
    }
}

// A comma in the picture address counts too: the last text has three between its ids and is still
// refused for the fourth in "a=1,2".
TEST(PromotionFeedTest, ExitFeedWithoutExactlyThreeCommasIsRefused) {
    for (const char* text : {"", "NULL", "<ids>a.A,b.B,c.C</ids><img>http://h/e.png</img>",
                             "<ids>a.A,b.B,c.C,d.D,e.E</ids><img>http://h/e.png</img>",
                             "<ids>a.A,b.B,c.C,d.D</ids><img>http://h/e.png?a=1,2</img>"}) {
        EXPECT_FALSE(promo::parseExitFeed(text)) << text;
    }
}

// The sample server's feeds, as the server sends them to a game told to use host "h:1".
class SampleFeedsTest : public ::testing::Test {
protected:
    // A sample that cannot be opened gives an empty text, which both parsers refuse, so the test
    // stops at its ASSERT_TRUE.
    static std::string sample(const std::string& path) {
        std::ifstream stream(kSamples + path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        std::string feed = text.str();
        for (std::size_t at; (at = feed.find("{{HOST}}")) != std::string::npos;) feed.replace(at, 8, "h:1");
        return feed;
    }
    // The sample file an address on the sample server names.
    static bool servesPicture(const std::string& url) {
        const std::string prefix = "http://h:1/";
        return url.starts_with(prefix) && url.ends_with(".png") &&
               std::filesystem::is_regular_file(kSamples + url.substr(prefix.size()));
    }
    static void expectPackageIds(const promo::AppIds& ids) {
        for (const std::string& id : ids) EXPECT_TRUE(promo::isPackageId(id)) << id;
    }

    static inline const std::string kSamples = PANTRY_SOURCE_DIR "/tools/promo-server/samples/";
};

TEST_F(SampleFeedsTest, MainFeedNamesFourAppsAnAdvertAndTwoPicturesOnTheSameServer) {
    const auto feed = promo::parseMainFeed(sample("orlaby_extra/universal/start_universal_landscape.txt"));
    ASSERT_TRUE(feed);
    // These slots start empty, so a sample with fewer than four ids would leave a middle one empty
    // for the check below to see.
    promo::AppIds ids;
    promo::splitAppIds(feed->appIds, ids);
    expectPackageIds(ids);
    EXPECT_TRUE(promo::isPackageId(feed->adPackageId));
    EXPECT_TRUE(servesPicture(feed->thumbImageUrl)) << feed->thumbImageUrl;
    EXPECT_TRUE(servesPicture(feed->adImageUrl)) << feed->adImageUrl;
}

TEST_F(SampleFeedsTest, ExitFeedNamesFourAppsAndItsPictureOnTheSameServer) {
    const auto feed = promo::parseExitFeed(sample("orlaby_extra/universal/back_exit.xml"));
    ASSERT_TRUE(feed);
    expectPackageIds(feed->ids);
    EXPECT_TRUE(servesPicture(feed->imageUrl)) << feed->imageUrl;
}

}  // namespace
