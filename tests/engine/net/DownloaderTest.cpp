/*
 * Downloads batches from a loopback server into a temporary folder and checks both what is
 * reported and what is left on disk. The fixture's success and error callbacks append to one list,
 * which keeps the order of arrival and whose last entry tells whether the batch has ended. A test
 * starts one batch and waits in drainUntil before it looks at the results. A staged file counts as
 * a file in the folder, so the tests notice one that is left behind.
 */
#include "NetFixture.hpp"

#include "engine/net/Downloader.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace loopback {
namespace {

namespace fs = std::filesystem;

// One report as the caller saw it, in arrival order.
struct Report {
    bool succeeded;
    // A unit's identifier, or the batch id in the report that ends the batch.
    std::string identifier;
};

class DownloaderTest : public NetFixture {
protected:
    DownloaderTest() {
        std::string name = (fs::temp_directory_path() / "pantry-downloads-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so the name must be a writable string.
        folder = mkdtemp(name.data());
        // Time enough for a loaded machine; the fault cases set short limits of their own.
        downloader->setLimits(patientLimits());
        downloader->setSuccessCallback(
            [this](const eng::DownloadUnit& unit) { reports.push_back({true, unit.identifier}); });
        downloader->setErrorCallback([this](const eng::DownloadError& error) {
            reports.push_back({false, error.identifier});
            errorMessages.push_back(error.message);
        });
    }
    ~DownloaderTest() override {
        // The downloader goes first: its callbacks write to reports and errorMessages, which would
        // otherwise be destroyed before it, and a running transfer may still have a staged file in
        // the folder.
        downloader.reset();
        fs::remove_all(folder);
    }

    eng::DownloadUnit unitFor(const std::string& path, const std::string& file) {
        return {server.url(path), (folder / file).string(), server.url(path)};
    }

    // Looks only at the newest report, so it holds for one batch at a time whose id differs from
    // its units' identifiers.
    bool batchEnded(const std::string& batchId) {
        return !reports.empty() && reports.back().identifier == batchId;
    }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string contentOf(const std::string& file) const {
        std::ifstream stream(folder / file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    fs::path folder;
    std::unique_ptr<eng::Downloader> downloader = std::make_unique<eng::Downloader>();
    std::vector<Report> reports;
    std::vector<std::string> errorMessages;
};

TEST_F(DownloaderTest, BatchWithOneMissingFileReportsEachFileThenTheBatchEnd) {
    server.route("/exit.png", answer(200, "exit picture"));
    server.route("/ad.png", answer(200, "ad picture"));
    const auto exitUnit = unitFor("/exit.png", "exitImage.png");
    const auto missingUnit = unitFor("/missing.png", "newImage.png");
    const auto adUnit = unitFor("/ad.png", "adImage.png");

    downloader->downloadFiles({exitUnit, missingUnit, adUnit}, "exitLoader");

    ASSERT_TRUE(drainUntil([&] { return batchEnded("exitLoader"); }));
    // Three files and the batch end make four reports; the files may finish in any order, so only
    // the end's place is checked.
    ASSERT_EQ(reports.size(), 4u);
    std::vector<std::string> succeeded, failed;
    for (size_t i = 0; i + 1 < reports.size(); ++i)
        (reports[i].succeeded ? succeeded : failed).push_back(reports[i].identifier);
    EXPECT_THAT(succeeded, ::testing::UnorderedElementsAre(exitUnit.identifier, adUnit.identifier));
    EXPECT_THAT(failed, ::testing::ElementsAre(missingUnit.identifier));
    // The batch end arrives as a success even though one of its files failed.
    EXPECT_TRUE(reports.back().succeeded);
    EXPECT_THAT(filesInFolder(), ::testing::ElementsAre("adImage.png", "exitImage.png"));
    EXPECT_EQ(contentOf("exitImage.png"), "exit picture");
    EXPECT_EQ(contentOf("adImage.png"), "ad picture");
    EXPECT_TRUE(traced("\"ev\":\"download\",\"url\":\"" + missingUnit.sourceUrl + "\",\"ok\":false"));
    EXPECT_TRUE(traced("\"ev\":\"download\",\"url\":\"" + adUnit.sourceUrl + "\",\"ok\":true"));
}

TEST_F(DownloaderTest, FailedDownloadLeavesNoFileAndKeepsAnEarlierOne) {
    const std::string bigBody(1024 * 1024, 'x');
    const std::vector<std::pair<std::string, Reply>> faults = {
        {"/truncated.png", answer(200, "half a picture", Fault::ShortOfLength)},
        {"/stalled.png", answer(200, "half a picture", Fault::StallMidBody)},
        {"/broken.png", answer(500, "server error page")},
        {"/oversized.png", answer(200, bigBody, Fault::UntilClose)},
    };
    std::ofstream(folder / "kept.png") << "earlier picture";
    // Without the short limits the stalled route would hold up the batch for as long as the
    // patient ones allow.
    downloader->setLimits(shortLimits());
    std::vector<eng::DownloadUnit> units;
    for (const auto& [path, reply] : faults) {
        server.route(path, reply);
        units.push_back(unitFor(path, path.substr(1)));
    }
    // The same cut-off answer, now aimed at a file that already exists and must survive.
    units.push_back(unitFor("/truncated.png", "kept.png"));
    units.push_back({"http://127.0.0.1:" + std::to_string(LoopbackServer::unusedPort()) + "/refused.png",
                     (folder / "refused.png").string(), "refused"});
    units.push_back({"", (folder / "empty.png").string(), "no address"});

    downloader->downloadFiles(units, "thumbLoader");

    ASSERT_TRUE(drainUntil([&] { return batchEnded("thumbLoader"); }));
    // Four fault routes, the second truncated unit, the refused one and the one without an address
    // make seven units, so eight reports: entries 0 to 6 are the failures and entry 7 is the batch
    // end.
    ASSERT_EQ(reports.size(), units.size() + 1);
    for (size_t i = 0; i < units.size(); ++i) EXPECT_FALSE(reports[i].succeeded) << reports[i].identifier;
    for (const auto& message : errorMessages) EXPECT_FALSE(message.empty());
    EXPECT_THAT(filesInFolder(), ::testing::ElementsAre("kept.png"));
    EXPECT_EQ(contentOf("kept.png"), "earlier picture");
}

TEST_F(DownloaderTest, AFileTheCheckRefusesFailsWithItsReasonAndLeavesTheEarlierFile) {
    server.route("/page.png", answer(200, "<html>not a picture</html>"));
    server.route("/picture.png", answer(200, "a picture"));
    std::ofstream(folder / "adImage.png") << "earlier picture";
    // The check sees the staged copy, before it takes the destination's place; an empty result
    // accepts the file, other text refuses it and becomes the error message.
    downloader->setFileCheck([](const std::string& stagedPath) {
        std::ifstream in(stagedPath, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return content.starts_with("<html>") ? std::string("not a picture") : std::string();
    });

    downloader->downloadFiles({unitFor("/page.png", "adImage.png"), unitFor("/picture.png", "newImage.png")},
                              "promotionLoader");

    ASSERT_TRUE(drainUntil([&] { return batchEnded("promotionLoader"); }));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_THAT(errorMessages, ::testing::ElementsAre("not a picture"));
    EXPECT_THAT(filesInFolder(), ::testing::ElementsAre("adImage.png", "newImage.png"));
    EXPECT_EQ(contentOf("adImage.png"), "earlier picture");
    EXPECT_EQ(contentOf("newImage.png"), "a picture");
}

TEST_F(DownloaderTest, DestroyingTheDownloaderCancelsAndRemovesTheStagedFile) {
    server.route("/stalled.png", answer(200, "half a picture", Fault::StallMidBody));
    downloader->downloadFiles({unitFor("/stalled.png", "adImage.png")}, "promotionLoader");
    // The stalled answer never completes, so the file that shows up here is the staged one;
    // waiting for it proves that the transfer was under way before the reset.
    ASSERT_TRUE(drainUntil([&] { return !filesInFolder().empty(); }));

    downloader.reset();
    // Runs whatever is still queued, so a report that outlived the downloader would show up.
    queue.drain();

    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(DownloaderTest, EmptyBatchReportsOnlyItsEnd) {
    downloader->downloadFiles({}, "exitLoader");

    ASSERT_TRUE(drainUntil([&] { return batchEnded("exitLoader"); }));
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace loopback
