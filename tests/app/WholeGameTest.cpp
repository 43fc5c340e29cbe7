// The whole game as a child plays it from a first launch: the policy, the splash, the main menu
// and the map (with a look at the exit dialog), every level of the list in turn, the closing popup's photo
// and the snapshot, then home. Kept as a recorded trace, and as the runner script that
// scripts/gallery and the benchmarks play again, with the gallery's moments marked.
#include "engine/scene/MenuItem.hpp"
#include "core/LevelList.hpp"
#include "menus/GamePlaySceneSnapShot.hpp"
#include "support/GameHarness.hpp"
#include "support/LevelPlaythroughs.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::GameHarness;
namespace playthroughs = testing_support::playthroughs;

const std::string kPositionWrite = R"("ev":"store","key":"HandPointerPosition")";
const std::string kButtonsActive = R"("name":"TextAni","loop":true)";
// The interstitial's loading overlay has gone by then, and the exit dialog's lock long before.
constexpr float kLevelUncovered = 6.5f;

std::string screen(const std::string& name) { return R"("ev":"screen","name":")" + name + '"'; }
std::string levelName(int level, const char* moment) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d-%s", level, moment);
    return name;
}
std::int64_t frames(float seconds) { return static_cast<std::int64_t>(seconds * 30.0f); }

class WholeGame : public ::testing::Test {
protected:
    // Waits for the screen to come up after the one before it.
    void comeUp(const std::string& name) {
        const auto& lines = game.trace().lines();
        const auto cameUp = [&] {
            for (; looked < lines.size(); ++looked)
                if (lines[looked].find(screen(name)) != std::string::npos) return true;
            return false;
        };
        ASSERT_TRUE(game.waitUntil(cameUp, 30 * 20)) << name;
        ++looked;
        if (name != "LevelUp" && name != "photoPreview" && name != "exitMenu") scenes.push_back(name);
    }
    void markSinceEntry(const std::string& name, float seconds) {
        game.mark(name, game.entryFrame() + frames(seconds));
    }

    void menusToTheFirstLevel() {
        for (const char* name : {"Policy", "Splash"}) ASSERT_NO_FATAL_FAILURE(comeUp(name));
        game.mark("01-policy", 6);
        markSinceEntry("02-splash", 2.0f);
        markSinceEntry("03-splash-burst", 3.0f);
        ASSERT_NO_FATAL_FAILURE(comeUp("MainMenu"));
        ASSERT_TRUE(game.waitFor({R"("name":"MainAni","loop":true)"}));
        game.seconds(1.0f);
        game.mark("04-main-menu");
        game.tap("play");
        ASSERT_NO_FATAL_FAILURE(comeUp("GamePlaySceneSelection"));
        game.waitSinceEntry(playthroughs::kPastTheExitDialogsLock);
        game.mark("05-map");
        game.backKey();
        ASSERT_NO_FATAL_FAILURE(comeUp("exitMenu"));
        game.seconds(1.5f);
        game.mark("06-exit-dialog");
        game.backKey();
        game.seconds(1.0f);
        game.tap("btns/1");
    }

    // Each level as its playthrough says: played through or only its opening, then left through
    // the popup's next, its own next or not at all at the game's end. A level without one is
    // left through its own next.
    void playLevel(const LevelEntry& entry) {
        const int level = entry.number;
        ASSERT_NO_FATAL_FAILURE(comeUp(entry.screenName));
        const std::int64_t entered = game.entryFrame();
        if (level == levelList::all().front().number) {
            markSinceEntry("07-loading", 1.0f);
        }
        const playthroughs::LevelPlaythrough* row = playthroughs::playthroughOf(entry.screenName);
        if (row) {
            ASSERT_NO_FATAL_FAILURE(row->inWholeGame(game)) << "level " << level;
        }
        const std::int64_t started = entered + frames(kLevelUncovered);
        game.mark(levelName(level, "1-start"), started);
        markSteps(level, started);
        if (row && row->wholeGameTakesAPhoto) {
            ASSERT_NO_FATAL_FAILURE(photoPreview(level));
        }
        const playthroughs::Leaving leaving = row ? row->wholeGameLeaves : playthroughs::Leaving::ThroughItsOwnNext;
        if (leaving == playthroughs::Leaving::AtTheGamesEnd) return markEnd(level);
        if (leaving == playthroughs::Leaving::ThroughItsOwnNext) {
            game.waitSinceEntry(kLevelUncovered + 0.5f);
            game.tap("next.png");
            return;
        }
        ASSERT_NE(game.popup(), nullptr) << "level " << level;
        EXPECT_EQ(game.popup()->levelNumber, level);
        popups.push_back(level);
        ASSERT_TRUE(game.waitFor({kButtonsActive}));
        markEnd(level);
        game.tap("levelUpMenu/next_btn");
    }
    // Two moments of the level's play between its start and now.
    void markSteps(int level, std::int64_t started) {
        const std::int64_t now = game.frameNumber();
        game.mark(levelName(level, "2-step"), started + (now - started) / 3);
        game.mark(levelName(level, "3-step"), started + (now - started) * 2 / 3);
    }
    void markEnd(int level) {
        game.seconds(0.5f);
        game.mark(levelName(level, "4-end"));
    }

    // The level's camera, armed by its playthrough: the picture shows and flies out.
    void photoPreview(int level) {
        game.tap("camera.png");
        ASSERT_NO_FATAL_FAILURE(comeUp("photoPreview"));
        game.seconds(0.5f);
        game.mark(levelName(level, "4-photo"));
        game.seconds(2.0f);
    }

    // The closing popup's photo opens the snapshot; its home leads to the main menu.
    void photoAndHome() {
        game.tap("levelUpMenu/capture");
        ASSERT_NO_FATAL_FAILURE(comeUp("GamePlaySceneSnapShot"));
        game.seconds(1.0f);
        game.mark("snapshot");
        auto* snapshot = game.level<GamePlaySceneSnapShot>();
        ASSERT_NE(snapshot, nullptr);
        game.tap(menus_test::MenuEngine::centreOf(*snapshot->homeItem));
        ASSERT_NO_FATAL_FAILURE(comeUp("MainMenu"));
        game.seconds(1.0f);
    }

    std::vector<std::string> traced(const std::string& event) {
        std::vector<std::string> names;
        for (const std::string& line : game.trace().matching({R"("ev":")" + event + R"(","name":")"})) {
            const std::size_t from = line.find(R"("name":")") + 8;
            names.push_back(line.substr(from, line.find('"', from) - from));
        }
        return names;
    }

    GameHarness game;
    std::vector<std::string> scenes;
    std::vector<int> popups;
    std::size_t looked = 0;  // trace lines already searched for screens
};

TEST_F(WholeGame, FromTheFirstLaunchThroughEveryLevelToThePhotoAndHome) {
    ASSERT_NO_FATAL_FAILURE(menusToTheFirstLevel());
    for (const LevelEntry& level : levelList::all()) ASSERT_NO_FATAL_FAILURE(playLevel(level));
    ASSERT_NO_FATAL_FAILURE(photoAndHome());

    EXPECT_EQ(traced("scene"), scenes) << "every screen a scene of its own, in this order";
    std::vector<std::string> popupScreens;
    for (const std::string& name : traced("screen"))
        if (name == "LevelUp") popupScreens.push_back(name);
    EXPECT_EQ(popupScreens.size(), popups.size());

    // The main menu writes 0 on each entry; each popup's next its level's number; the levels'
    // own next buttons and the snapshot write nothing.
    std::vector<std::string> positions = {kPositionWrite + R"(,"value":0)"};
    for (int level : popups) positions.push_back(kPositionWrite + R"(,"value":)" + std::to_string(level) + "}");
    positions.push_back(kPositionWrite + R"(,"value":0)");
    const std::vector<std::string> written = game.trace().matching({kPositionWrite});
    ASSERT_EQ(written.size(), positions.size());
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_NE(written[i].find(positions[i]), std::string::npos) << i;

    // The dress-up's photo, then the closing popup's, into the same file.
    EXPECT_EQ(game.trace().matching({R"("ev":"capture")", "GalleryImageName.png", R"("ok":true)"}).size(), 2u);
    const std::filesystem::path photo = game.data().path() / "GalleryImageName.png";
    ASSERT_TRUE(std::filesystem::exists(photo));
    EXPECT_GT(std::filesystem::file_size(photo), 10000u) << "a picture of the party, not an empty file";

    for (const char* missing : {R"("tag":"texture")", R"("tag":"scene")", R"("tag":"timeline")",
                                R"("tag":"particles")", R"("tag":"audio","text":"cannot)"})
        EXPECT_EQ(game.trace().matching({R"("ev":"log")", missing}), std::vector<std::string>{}) << missing;

    game.expectRecorded("WholeGame", "tests/app/traces");
    testing_support::expectRecordedLines(game.script(), "tests/app/traces/WholeGame.script");
}

}  // namespace
