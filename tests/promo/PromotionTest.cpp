/*
 * Drives the Promotion object through whole rounds against the loopback server: a test routes
 * feeds and pictures, calls callForLinks, runs frames until the answers or download reports are
 * in, then compares the store, the trace and the writable folder. Routes must be in place before
 * the call that needs them. The store and the Promotion instance carry over from one round to the
 * next within a test, so tests with two rounds clear the trace in between to see just the second.
 * Since feeds and pictures finish in no fixed order, the waits and comparisons allow for either
 * coming first.
 */
#include "PictureBytes.hpp"
#include "PromotionFixture.hpp"

#include "promo/PictureCheck.hpp"

#include <gmock/gmock.h>

#include <array>

namespace promo_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kExitPicturePath = "/images/exitImage.png";
const std::string kThumbPicturePath = "/images/newImage.png";
const std::string kAdPicturePath = "/images/adImage.png";

const std::string kExitFeed =
    "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img>http://{{HOST}}/images/exitImage.png</img>";
// The numbers 3, 7 and 2 differ from the launch values 2, 5 and 1, and the ids from those of the
// exit feed, so a value that was not stored or came from the wrong feed shows up.
const std::string kMainFeed =
    "s1=on|s2=off|useCase=3|load=7|show=2|apps=com.b.One,com.b.Two,com.b.Three,com.b.Four"
    "|thumb=http://{{HOST}}/images/newImage.png|adApp=com.b.Ad|adImage=http://{{HOST}}/images/adImage.png";

class PromotionTest : public ::testing::Test, public PromotionFixture {
protected:
    void serve(const std::string& path, const std::string& text) { server.route(path, answer(200, withHost(text, host()))); }
    // The feeds name the pictures by address while samplePicture takes the bare file name, so each
    // route must pair the two by hand.
    void serveAll() {
        serve(kExitFeedPath, kExitFeed);
        serve(kMainFeedPath, kMainFeed);
        server.route(kExitPicturePath, answer(200, samplePicture("exitImage.png")));
        server.route(kThumbPicturePath, answer(200, samplePicture("newImage.png")));
        server.route(kAdPicturePath, answer(200, samplePicture("adImage.png")));
    }
    // Each picture's batch brings two reports: its file, then the batch end.
    bool reportsArrived(int count) { return promotion().reportCount() >= count; }
};

TEST_F(PromotionTest, FeedsAndPicturesArriveInTheStoreAndTheWritableFolder) {
    serveAll();

    promotion().callForLinks();

    // Three pictures with two reports each make six. Waiting for the feeds' answers alone would be
    // too early, as the completion flags are set by the downloads.
    ASSERT_TRUE(runUntil([&] { return reportsArrived(6); }));
    EXPECT_EQ(store().getString("rulesExitMetaResponce"), withHost(kExitFeed, host()));
    EXPECT_EQ(store().getString("rulesMetaResponce"), withHost(kMainFeed, host()));
    for (const auto& [file, completionKey, pathKey] :
         {std::tuple{"exitImage.png", "downloadExitImageComplete", "exitImagePath"},
          std::tuple{"newImage.png", "downloadThumbImageComplete", "newImagePath"},
          std::tuple{"adImage.png", "downloadAdImageComplete", "adImagePath"}}) {
        EXPECT_TRUE(store().getBool(completionKey)) << file;
        EXPECT_EQ(store().getString(pathKey), fileInWritableFolder(file)) << file;
        EXPECT_EQ(contentOf(file), samplePicture(file)) << file;
    }
    EXPECT_TRUE(store().getBool("laodingImages"));
    EXPECT_EQ(promotion().exitIds(), (promo::AppIds{"com.a.One", "com.a.Two", "com.a.Three", "com.a.Four"}));
    EXPECT_EQ(promotion().newAppIds(), (promo::AppIds{"com.b.One", "com.b.Two", "com.b.Three", "com.b.Four"}));
    EXPECT_EQ(promotion().adPackageId(), "com.b.Ad");
}

// Requests the main feed directly instead of through callForLinks, so no exit feed can mix its
// writes into the sequence being compared.
TEST_F(PromotionTest, MainFeedAnswerWritesItsKeysInOrder) {
    serve(kMainFeedPath, kMainFeed);
    server.route(kThumbPicturePath, answer(200, samplePicture("newImage.png")));
    server.route(kAdPicturePath, answer(200, samplePicture("adImage.png")));

    promo::requestFeed(promo::kMainFeedPath, [](const eng::HttpResponse& response) {
        Promotion::instance()->onHttpRequestCompleted2(response);
    });

    ASSERT_TRUE(runUntil([&] { return reportsArrived(4); }));
    const std::string folder = test.engine().files().writablePath();
    // The first ten writes come from the answer itself: the raw text, the three numbers, then for
    // each picture its flag cleared, its path and the loading flag. The last two are the
    // completion flags. The two downloads may finish in either order, so these are left open here
    // and compared without order below.
    EXPECT_THAT(storeWrites(), ElementsAre("rulesMetaResponce=" + withHost(kMainFeed, host()),
                                           "useCase=3", "load=7", "show=2", "downloadThumbImageComplete=false",
                                           "newImagePath=" + folder + "newImage.png", "laodingImages=true",
                                           "downloadAdImageComplete=false", "adImagePath=" + folder + "adImage.png",
                                           "laodingImages=true", ::testing::_, ::testing::_));
    EXPECT_THAT(storeWrites("Complete=true"),
                ::testing::UnorderedElementsAre("downloadThumbImageComplete=true", "downloadAdImageComplete=true"));
}

// What one main feed must leave behind. downloads lists the server paths of the pictures that must
// be fetched, and is empty when both addresses are.
struct MainFeedCase {
    const char* name;
    std::string text;
    bool switch1On, switch2On;
    int useCase, load, show;
    promo::AppIds newAppIds;
    const char* adPackageId;
    std::vector<std::string> downloads;
};

// Each case gets its own fixture and with it a new Promotion object, so ids that a feed leaves out
// are empty here, not left over from the case before.
class MainFeedTest : public ::testing::TestWithParam<MainFeedCase>, public PromotionFixture {};

TEST_P(MainFeedTest, AnswerSetsFieldsAndKeys) {
    const MainFeedCase& c = GetParam();
    server.route(kMainFeedPath, answer(200, withHost(c.text, host())));
    // With the exit feed failing, no exit picture is fetched, so the reports and downloads counted
    // below belong to the main feed alone.
    server.route(kExitFeedPath, answer(404, ""));
    server.route(kThumbPicturePath, answer(200, samplePicture("newImage.png")));
    server.route(kAdPicturePath, answer(200, samplePicture("adImage.png")));

    promotion().callForLinks();

    // A case without pictures needs zero reports, which holds from the start; the wait for both
    // answers is then what makes sure the feed has been handled.
    ASSERT_TRUE(runUntil([&] { return bothFeedsAnswered() && promotion().reportCount() >= 2 * int(c.downloads.size()); }));
    EXPECT_EQ(promotion().switch1On(), c.switch1On);
    EXPECT_EQ(promotion().switch2On(), c.switch2On);
    EXPECT_EQ(store().getInt("useCase"), c.useCase);
    EXPECT_EQ(store().getInt("load"), c.load);
    EXPECT_EQ(store().getInt("show"), c.show);
    EXPECT_EQ(promotion().newAppIds(), c.newAppIds);
    EXPECT_EQ(promotion().adPackageId(), c.adPackageId);
    EXPECT_EQ(store().getString("rulesMetaResponce"), withHost(c.text, host()));
    std::vector<std::string> expected;
    for (const std::string& path : c.downloads) expected.push_back(url(path) + " ok");
    // The whole list is compared, so an empty picture address must start no download at all, not
    // even a failed one.
    EXPECT_THAT(events("download"), ::testing::UnorderedElementsAreArray(expected));
}

// Worked values: "a=b=4" stores 4 and "show==0" stores 0. In the out-of-range case -1 becomes 2
// and the two 2147483647 become 5 and 1, while its lone id fills the first and fourth slots. The
// case names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MainFeedTest,
    ::testing::Values(
        MainFeedCase{"SwitchOffAndNoPictures",
                     "s1=off|s2=on|useCase=1|load=5|show=1|apps=com.c.One,com.c.Two,com.c.Three,com.c.Four"
                     "|thumb=|adApp=com.c.Ad|adImage=",
                     false, true, 1, 5, 1, {"com.c.One", "com.c.Two", "com.c.Three", "com.c.Four"}, "com.c.Ad", {}},
        MainFeedCase{"TwoEqualsSigns",
                     "s=1=on|s=2=on|a=b=4|load=6|show==0|apps=com.c.One,com.c.Four"
                     "|thumb=http://{{HOST}}/images/newImage.png|ad=app=com.c.Ad|adImage=http://{{HOST}}/images/adImage.png",
                     true, true, 4, 6, 0, {"com.c.One", "", "", "com.c.Four"}, "com.c.Ad",
                     {kThumbPicturePath, kAdPicturePath}},
        MainFeedCase{"NumbersOutOfRangeStoreTheLaunchValues",
                     "s1=on|s2=on|uc=-1|ld=2147483647|sh=2147483647|apps=com.c.One|thumb=|adApp=|adImage=", true,
                     true, 2, 5, 1, {"com.c.One", "", "", "com.c.One"}, "", {}},
        MainFeedCase{"SingleCommaGivesIdsOneAndFour",
                     "s1=on|s2=on|useCase=2|load=5|show=1|apps=com.c.One,com.c.Four|thumb=|adApp=|adImage=", true,
                     true, 2, 5, 1, {"com.c.One", "", "", "com.c.Four"}, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

class RefusedMainFeedTest : public ::testing::TestWithParam<std::string>, public PromotionFixture {};

// The answer has status 200, yet a text that does not parse must leave the store as a failed
// transfer would: the raw text is not kept and the numbers stay at their launch values.
TEST_P(RefusedMainFeedTest, CountsAsAFailedRequest) {
    server.route(kMainFeedPath, answer(200, GetParam()));
    server.route(kExitFeedPath, answer(404, ""));

    promotion().callForLinks();

    ASSERT_TRUE(runUntil([&] { return bothFeedsAnswered(); }));
    // One write for each feed: the refused main feed and the exit feed's 404 both clear the
    // loading flag.
    EXPECT_THAT(storeWrites(), ElementsAre("laodingImages=false", "laodingImages=false"));
    EXPECT_EQ(store().getString("rulesMetaResponce"), "NULL");
    EXPECT_EQ(store().getInt("useCase"), 2);
    EXPECT_THAT(events("log", "promo: "), ElementsAre(::testing::HasSubstr("feed ignored")));
}

// The first text has eight fields and the second ten, where nine are needed; the third has nine,
// but a word in place of a number. The names are picked by position, so a text added or moved here
// needs its name moved in the array as well.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RefusedMainFeedTest,
    ::testing::Values("s1=on|s2=on|useCase=1|load=5|show=1|apps=a.b|thumb=|adApp=",
                      "s1=on|s2=on|useCase=1|load=5|show=1|apps=a.b|thumb=|adApp=|adImage=|extra=",
                      "s1=on|s2=on|useCase=one|load=5|show=1|apps=a.b|thumb=|adApp=|adImage="),
    [](const auto& info) { return (std::array{"NineFields", "ElevenFields", "UseCaseNotANumber"})[info.index]; });

TEST_F(PromotionTest, SecondMainFeedAnswerStoresAgainButStartsNoSecondDownload) {
    server.route(kExitFeedPath, answer(404, ""));
    serve(kMainFeedPath, kMainFeed);
    // Missing pictures keep the advertisement flag false, so the main feed is asked for again.
    promotion().callForLinks();
    // The two pictures have no route, so both downloads fail. A failed one still brings its two
    // reports, hence four.
    ASSERT_TRUE(runUntil([&] { return reportsArrived(4); }));
    serve(kMainFeedPath,
          "s1=off|s2=on|useCase=1|load=4|show=0|apps=com.d.One,com.d.Four"
          "|thumb=http://{{HOST}}/images/newImage.png|adApp=com.d.Ad|adImage=http://{{HOST}}/images/adImage.png");
    // answered() reads the trace, so without this the first round's answer would end the next wait
    // at once.
    trace.clear();

    promotion().callForLinks();

    ASSERT_TRUE(runUntil([&] { return answered(kMainFeedPath); }));
    // The exit feed fails meanwhile, at a moment of its own.
    std::vector<std::string> writes = storeWrites();
    // The exit feed's failure writes this at an unpredictable point, so it is taken out before the
    // order is compared.
    std::erase(writes, "laodingImages=false");
    // No picture flag or path is written this time: the same object does not start these pictures
    // again, even though their first downloads failed.
    EXPECT_THAT(writes, ElementsAre(::testing::StartsWith("rulesMetaResponce=s1=off"), "useCase=1", "load=4",
                                           "show=0"));
    // The new text holds just two ids, so the middle slots keep those of the first answer.
    EXPECT_EQ(promotion().newAppIds(), (promo::AppIds{"com.d.One", "com.b.Two", "com.b.Three", "com.d.Four"}));
    EXPECT_EQ(promotion().adPackageId(), "com.d.Ad");
    EXPECT_FALSE(promotion().switch1On());
    // The round is over only when the exit feed has been answered too; checking for downloads
    // sooner could miss one started late.
    ASSERT_TRUE(runUntil([&] { return answered(kExitFeedPath); }));
    EXPECT_THAT(events("download"), IsEmpty());
}

// Two rounds on one object. The first stores a good exit feed whose picture then hangs without a
// report; the second brings a main feed whose only picture fails. That failure is the first report
// the object gets, and it must reset the exit feed's keys although the exit picture is not the one
// that failed.
TEST_F(PromotionTest, FirstReportBeingAnErrorResetsTheExitFeedWhicheverPictureFailed) {
    serve(kExitFeedPath, kExitFeed);
    // The exit picture never comes, so the first report belongs to a main-feed picture.
    server.route(kExitPicturePath, answer(200, "", Fault::Stall));
    server.route(kMainFeedPath, answer(404, ""));
    promotion().callForLinks();
    ASSERT_TRUE(runUntil([&] { return bothFeedsAnswered(); }));
    // The stored text must be there first, or the NULL expected at the end would prove nothing.
    ASSERT_EQ(store().getString("rulesExitMetaResponce"), withHost(kExitFeed, host()));
    // A second good exit feed would write its text again and blur the reset, so this round it
    // fails.
    server.route(kExitFeedPath, answer(404, ""));
    serve(kMainFeedPath, "s1=on|s2=on|useCase=1|load=5|show=1|apps=a.b|thumb=|adApp=a.b|adImage=http://{{HOST}}/gone.png");
    trace.clear();

    promotion().callForLinks();

    // Both reports must be those of gone.png. This relies on the stalled exit picture still
    // hanging at that point; were its time limit to run out first, it would be the one to report
    // first.
    ASSERT_TRUE(runUntil([&] { return reportsArrived(2); }));
    std::vector<std::string> writes = storeWrites();
    std::erase(writes, "laodingImages=false");
    // The first seven writes come from the main feed's answer, with none for the empty thumbnail
    // address. The last three come with the failure: the exit feed's text and flag are reset, then
    // the failed picture's own flag.
    EXPECT_THAT(writes, ElementsAre(::testing::StartsWith("rulesMetaResponce="), "useCase=1", "load=5", "show=1",
                                    "downloadAdImageComplete=false", ::testing::StartsWith("adImagePath="),
                                    "laodingImages=true", "rulesExitMetaResponce=NULL",
                                    "downloadExitImageComplete=false", "downloadAdImageComplete=false"));
    EXPECT_THAT(events("download"), ElementsAre(url("/gone.png") + " failed"));
}

// One way for both feeds to fail. The function pointer takes lambdas without captures only, so
// whatever a case needs has to come in through the two parameters.
struct FailedFeedCase {
    const char* name;
    // Makes both feed requests fail in one way.
    void (*arrange)(PromotionFixture& fixture, loopback::LoopbackServer& server);
};

class FailedFeedTest : public ::testing::TestWithParam<FailedFeedCase>, public PromotionFixture {
public:
    // The server is a protected member of the fixture, out of reach for the lambdas in the table,
    // so it is handed to them from here.
    void arrange() { GetParam().arrange(*this, server); }
};

TEST_P(FailedFeedTest, LeavesTheLaunchValuesAndClearsLoadingImages) {
    arrange();

    promotion().callForLinks();

    // The trace has an "http" line even for a request that never reached a server, so two lines
    // mark the end of the round in every case.
    ASSERT_TRUE(runUntil([&] { return events("http").size() == 2; }));
    EXPECT_THAT(storeWrites(), ElementsAre("laodingImages=false", "laodingImages=false"));
    EXPECT_EQ(store().getString("rulesMetaResponce"), "NULL");
    EXPECT_EQ(store().getString("rulesExitMetaResponce"), "NULL");
    EXPECT_EQ(store().getInt("useCase"), 2);
    EXPECT_EQ(store().getInt("load"), 5);
    EXPECT_EQ(store().getInt("show"), 1);
    EXPECT_THAT(events("download"), IsEmpty());
    // A failed transfer is not logged, unlike an answer that arrives and does not parse.
    EXPECT_THAT(events("log"), IsEmpty());
    // Where no request reaches the loopback server there are no lifetimes to compare, and this
    // passes at once.
    EXPECT_TRUE(noRequestOutlivedItsLimit(promo::kFeedLimits));
}

void routeBoth(loopback::LoopbackServer& server, const loopback::Reply& reply) {
    server.route(kExitFeedPath, reply);
    server.route(kMainFeedPath, reply);
}

// Dripping pads the feed with 100 blanks, so at one byte every 100 ms the padding alone would take
// 10 seconds. NotFound and ServerError send a body that would parse as an exit feed, so the status
// has to be what rejects it.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedFeedTest,
    ::testing::Values(
        FailedFeedCase{"NoServerNamed", [](PromotionFixture&, loopback::LoopbackServer&) { eng::setPromoHost(""); }},
        FailedFeedCase{"ConnectionRefused",
                       [](PromotionFixture&, loopback::LoopbackServer&) {
                           eng::setPromoHost("127.0.0.1:" + std::to_string(loopback::LoopbackServer::unusedPort()));
                       }},
        FailedFeedCase{"Silent", [](PromotionFixture&, loopback::LoopbackServer& server) {
                           routeBoth(server, answer(200, "", Fault::Stall));
                       }},
        FailedFeedCase{"Dripping", [](PromotionFixture&, loopback::LoopbackServer& server) {
                           // At a byte every 100 ms, more bytes than the total limit lets through.
                           routeBoth(server, answer(200, withHost(kExitFeed, "x") + std::string(100, ' '), Fault::Drip));
                       }},
        FailedFeedCase{"Reset", [](PromotionFixture&, loopback::LoopbackServer& server) {
                           routeBoth(server, answer(200, "", Fault::Reset));
                       }},
        FailedFeedCase{"OversizedWhileStillArriving", [](PromotionFixture&, loopback::LoopbackServer& server) {
                           // Sent in chunks, the 5 MiB come without a length announced up front,
                           // so the size limit has to act on the bytes as they arrive.
                           routeBoth(server, answer(200, std::string(5 * 1024 * 1024, 'x'), Fault::Chunked));
                       }},
        FailedFeedCase{"NotFound", [](PromotionFixture&, loopback::LoopbackServer& server) {
                           routeBoth(server, answer(404, withHost(kExitFeed, "x")));
                       }},
        FailedFeedCase{"ServerError", [](PromotionFixture&, loopback::LoopbackServer& server) {
                           routeBoth(server, answer(500, withHost(kExitFeed, "x")));
                       }},
        FailedFeedCase{"CutShort", [](PromotionFixture&, loopback::LoopbackServer& server) {
                           routeBoth(server, answer(200, withHost(kExitFeed, "x"), Fault::ShortOfLength));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// The reply is routed at the exit picture's path, so it goes unused when imageUrl is empty or
// points elsewhere.
struct FailedPictureCase {
    const char* name;
    std::string imageUrl;
    loopback::Reply reply;
};

class FailedPictureTest : public ::testing::TestWithParam<FailedPictureCase>, public PromotionFixture {};

// The exit feed itself is good in each case; just its picture fails. The main feed gets a 404 so
// that the two reports can only be the exit picture's.
TEST_P(FailedPictureTest, LeavesItsFlagFalseAndNoFile) {
    const FailedPictureCase& c = GetParam();
    server.route(kExitFeedPath,
                 answer(200, "<ids>com.a.One,com.a.Two,com.a.Three,com.a.Four</ids><img>" +
                                 withHost(c.imageUrl, host()) + "</img>"));
    server.route(kMainFeedPath, answer(404, ""));
    server.route(kExitPicturePath, c.reply);

    promotion().callForLinks();

    ASSERT_TRUE(runUntil([&] { return promotion().reportCount() == 2 && answered(kMainFeedPath); }));
    // An empty address still counts as a download here and leaves the line " failed", unlike in
    // the main feed, where it starts none.
    EXPECT_THAT(events("download"), ElementsAre(withHost(c.imageUrl, host()) + " failed"));
    EXPECT_FALSE(store().getBool("downloadExitImageComplete"));
    // The path is stored even though the download fails, so it does not prove that a file exists;
    // the completion flag does that.
    EXPECT_EQ(store().getString("exitImagePath"), fileInWritableFolder("exitImage.png"));
    EXPECT_FALSE(fileExists("exitImage.png"));
    EXPECT_TRUE(noRequestOutlivedItsLimit(promo::kPictureLimits));
}

// ErrorPage, TruncatedPicture, WrongChecksum, IllegalColourType and GiantPictureHeader are
// complete answers with status 200, so only a look at the bytes can reject them.
// FiveMebibytesChunked starts with a good picture and is rejected for the zeros that follow it.
// LocalFile makes sure that an address in a feed cannot have a file read from the disk.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedPictureTest,
    ::testing::Values(FailedPictureCase{"NotFound", "http://{{HOST}}/images/exitImage.png", answer(404, "missing")},
                      FailedPictureCase{"ServerError", "http://{{HOST}}/images/exitImage.png", answer(500, "oops")},
                      FailedPictureCase{"CutShort", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, "half a picture", Fault::ShortOfLength)},
                      FailedPictureCase{"ErrorPage", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, "<html><body>Service unavailable</body></html>")},
                      FailedPictureCase{"TruncatedPicture", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, samplePicture("exitImage.png").substr(0, 20000))},
                      FailedPictureCase{"WrongChecksum", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, withBadChecksum(samplePicture("exitImage.png"), "IDAT"))},
                      FailedPictureCase{"IllegalColourType", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, pngPicture({.colourType = 9}))},
                      FailedPictureCase{"GiantPictureHeader", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, withDeclaredSize(samplePicture("exitImage.png"), 20000, 20000))},
                      FailedPictureCase{"FiveMebibytesChunked", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, samplePicture("exitImage.png") + std::string(5 << 20, '\0'),
                                               Fault::Chunked)},
                      FailedPictureCase{"Silent", "http://{{HOST}}/images/exitImage.png", answer(200, "", Fault::Stall)},
                      FailedPictureCase{"Dripping", "http://{{HOST}}/images/exitImage.png",
                                        answer(200, samplePicture("exitImage.png"), Fault::Drip)},
                      FailedPictureCase{"Reset", "http://{{HOST}}/images/exitImage.png", answer(200, "", Fault::Reset)},
                      FailedPictureCase{"EmptyAddress", "", answer(200, "unused")},
                      FailedPictureCase{"LocalFile", "file:///etc/hostname", answer(200, "unused")}),
    [](const auto& info) { return std::string(info.param.name); });

struct NeededFeedsCase {
    bool exitPictureDone, adPictureDone, loadingImages;
    bool asksExitFeed, asksMainFeed;
};

// The exit feed is asked for until its picture is done. The main feed is skipped only if the
// advert picture is done and the loading flag is set, so the third case, with both pictures done
// but the flag off, still asks for it.
TEST_F(PromotionTest, CallForLinksAsksOnlyForTheFeedsStillNeeded) {
    routeBoth(server, answer(404, ""));
    server.route("/sentinel", answer(200, ""));
    for (const NeededFeedsCase& c : {NeededFeedsCase{false, false, true, true, true},
                                     NeededFeedsCase{true, false, true, false, true},
                                     NeededFeedsCase{true, true, false, false, true},
                                     NeededFeedsCase{false, true, true, true, false},
                                     NeededFeedsCase{true, true, true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.exitPictureDone << c.adPictureDone << c.loadingImages);
        store().setBool("downloadExitImageComplete", c.exitPictureDone);
        store().setBool("downloadAdImageComplete", c.adPictureDone);
        // The keys are set anew for each case, because a failed feed in the case before has
        // cleared the loading flag.
        store().setBool("laodingImages", c.loadingImages);
        trace.clear();

        promotion().callForLinks();
        // Asked after the feeds on the same client, so its answer comes after theirs.
        bool sentinelAnswered = false;
        eng::HttpClient::shared().get(url("/sentinel"), "sentinel", [&](const eng::HttpResponse&) {
            sentinelAnswered = true;
        });

        // The sentinel gives a feed that should not be asked for its chance to show up. If one
        // does, the comparison can never hold, and the wait runs out its 5000 frames and fails.
        ASSERT_TRUE(runUntil([&] {
            return sentinelAnswered && answered(kExitFeedPath) == c.asksExitFeed &&
                   answered(kMainFeedPath) == c.asksMainFeed;
        }));
    }
}

// No frame runs between the call and the destruction, so the requests are still open when their
// owner goes. Both answers must still reach the trace, which shows they were dropped on arrival
// and not merely late.
TEST_F(PromotionTest, AnswersArrivingAfterTheObjectIsGoneAreDropped) {
    serveAll();
    promotion().callForLinks();

    Promotion::destroyInstance();

    ASSERT_TRUE(runUntil([&] { return events("http").size() == 2; }));
    EXPECT_THAT(storeWrites(), IsEmpty());
    EXPECT_THAT(events("download"), IsEmpty());
}

}  // namespace
}  // namespace promo_test
