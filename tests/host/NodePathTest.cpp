#include "host/GameHost.hpp"
#include "host/NodePath.hpp"
#include "host/Script.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/HeadlessRun.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kMisc = PANTRY_SOURCE_DIR "/assets/misc/";

// A scene with pictures drawn in an order that differs from the order they were added in:
//   back    (z -1) → "home.png" named "behind"    drawn first
//   panel   (z 0, hidden) → "home.png" named "hiddenHome"
//   bar     (z 0) → "next.png" named "barNext", its child (z -1) "home.png" named "underNext"
//   front   (z 2) → "home.png" named "frontHome"
class PicturePaths : public ::testing::Test {
protected:
    PicturePaths() {
        addPicture(*scene, "back", -1, "home.png", "behind");
        addPicture(*scene, "panel", 0, "home.png", "hiddenHome")->getParent()->setVisible(false);
        eng::Node* barNext = addPicture(*scene, "bar", 0, "next.png", "barNext");
        auto under = eng::Sprite::create(kMisc + "home.png");
        under->setName("underNext");
        barNext->addChild(std::move(under), -1);
        addPicture(*scene, "front", 2, "home.png", "frontHome");
    }

    static eng::Node* addPicture(eng::Node& parent, const char* holder, int z, const char* picture, const char* name) {
        auto node = eng::Node::create();
        node->setName(holder);
        auto sprite = eng::Sprite::create(kMisc + picture);
        sprite->setName(name);
        eng::Node* added = sprite.get();
        node->addChild(std::move(sprite));
        parent.addChild(std::move(node), z);
        return added;
    }

    std::string found(const std::string& path) const {
        const eng::Node* node = host::findByPath(*scene, path);
        return node ? node->getName() : "nothing";
    }

    testing_support::TestEngine test;  // the pictures come through its cache
    std::unique_ptr<eng::Scene> scene = eng::Scene::create();
};

TEST_F(PicturePaths, FindTheFirstVisibleSpriteOfThePictureInDrawingOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"home.png", "behind"},           // the back layer is drawn before everything
        {"bar/home.png", "underNext"},    // drawn before its parent, the next button
        {"bar/next.png", "barNext"},
        {"front/home.png", "frontHome"},
        {"panel/home.png", "nothing"},    // hidden with its holder
        {"front/next.png", "nothing"},
        {"HOME.PNG", "nothing"},          // a picture extension, but no file of that name
        {"home", "nothing"},              // a plain name: no node is called that
        {"hiddenHome", "hiddenHome"},     // plain names find hidden nodes as before
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(found(path), name) << path;
}

TEST_F(PicturePaths, AHiddenSpriteGivesWayToTheNextOneDrawn) {
    scene->getChildByName("back")->setVisible(false);
    EXPECT_EQ(found("home.png"), "underNext");
}

// The whole game: the banner has loaded by the time level 4 opens, so the level is squeezed
// below it and its home button is not where the design puts it.
TEST(PicturePathRun, TapsTheHomeButtonOfASqueezedLevel) {
    testing_support::TraceRecorder trace;
    testing_support::TempFolder data;
    auto script = host::parseScript("at 7 tap @play\nat 11 tap @btns/4\nat 16 tap @home.png\n");
    host::GameHost game(testing_support::headlessOptions(17.0, data),
                        host::ScriptPlayer(std::get<std::vector<host::ScriptCommand>>(script)));
    ASSERT_EQ(game.run(), 0);

    const auto levelAt = trace.framesOf({R"("ev":"scene","name":"GamePlayScenePizza")"});
    ASSERT_EQ(levelAt.size(), 1u);
    EXPECT_EQ(trace.framesOf({R"("text":"scale of scene 0.910937")"}).front(), levelAt.front());
    EXPECT_EQ(trace.framesOf({R"("ev":"scene","name":"GamePlaySceneSelection")"}).back(), 16 * 30);
    EXPECT_EQ(trace.framesOf({R"("key":"HandPointerPosition","value":4)"}), std::vector<std::int64_t>{16 * 30});
}

}  // namespace
