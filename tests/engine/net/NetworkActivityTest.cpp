/*
 * Starts transfers through the fixture's server and reads how many the process has in flight,
 * relative to a baseline taken for each test. The count is read straight after a call returns, so
 * starting or cancelling must show in it at once; only a normal finish is waited for. A transfer
 * leaves the count before its callback has run, since the answer still sits in the main-thread
 * queue.
 */
#include "NetFixture.hpp"

#include "engine/net/Downloader.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/NetworkActivity.hpp"
#include "support/TempFolder.hpp"

namespace loopback {
namespace {

using eng::NetworkActivity;

class NetworkActivityTest : public NetFixture {
protected:
    // Other transfers of the process are no business of these tests.
    int inFlight() const { return NetworkActivity::inFlight() - baseline_; }

    bool settlesAt(int count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Polls because the transfer ends at its own pace; a count that never arrives fails after
        // ten seconds instead of hanging.
        while (inFlight() != count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    int baseline_ = NetworkActivity::inFlight();
};

TEST_F(NetworkActivityTest, ARequestCountsUntilItsAnswerWaitsOnTheMainThread) {
    server.route("/feed", answer(200, "body"));
    eng::HttpClient client;
    bool answered = false;
    client.get(server.url("/feed"), "feed", [&](const eng::HttpResponse&) { answered = true; });
    EXPECT_EQ(inFlight(), 1);
    ASSERT_TRUE(settlesAt(0));
    EXPECT_FALSE(queue.empty());
    queue.drain();
    EXPECT_TRUE(answered);
}

TEST_F(NetworkActivityTest, StalledTransfersCountUntilTheyAreCancelled) {
    server.route("/stall", answer(200, "", Fault::Stall));
    testing_support::TempFolder folder;
    eng::HttpClient client;
    client.setLimits(patientLimits());
    {
        eng::Downloader downloader;
        downloader.setLimits(patientLimits());
        client.get(server.url("/stall"), "feed", nullptr);
        downloader.downloadFiles(
            {{server.url("/stall"), folder.file("a.png"), "a"}, {server.url("/stall"), folder.file("b.png"), "b"}},
            "batch");
        EXPECT_EQ(inFlight(), 3);
        // Ends the client's single transfer, 3 to 2; the downloader's two end when the block
        // destroys it.
        client.shutdown();
        EXPECT_EQ(inFlight(), 2);
    }
    EXPECT_EQ(inFlight(), 0);
}

TEST_F(NetworkActivityTest, AnAddressThatIsNoTransferNeverCounts) {
    eng::HttpClient client;
    client.get("ftp://example.org/feed", "feed", nullptr);
    EXPECT_EQ(inFlight(), 0);
}

}  // namespace
}  // namespace loopback
