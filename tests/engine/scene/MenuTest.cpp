/*
 * Presses a menu item by sending touches through the engine's dispatcher and checks when its
 * callback fires; a last test flips an image item between its two pictures by hand. The fixture
 * builds one menu with one item, and the callback counts into a shared counter, so a test reads
 * the effect of several presses from one number.
 */
#include "engine/render/Texture.hpp"
#include "engine/scene/DrawRanks.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/MenuItem.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

class MenuTouches : public ::testing::Test {
protected:
    MenuTouches() {
        auto menu = eng::Menu::create();
        auto button = std::make_unique<eng::MenuItem>();
        button->setContentSize({100, 50});
        button->setPosition(200, 100);  // covers 150..250 × 75..125
        button->setCallback([this](eng::MenuItem*) { ++presses; });
        item = menu->addItem(std::move(button));
        // The local menu is moved into the scene; the member of the same name keeps a plain
        // pointer for the tests.
        this->menu = test.scene().add(std::move(menu));
    }
    void press(eng::Vec2 down, eng::Vec2 up) {
        test.engine().events().touchBegan(0, down, eng::drawRanksUnder(&test.scene()));
        test.engine().events().touchMoved(0, up);
        test.engine().events().touchEnded(0, up);
    }

    testing_support::TestEngine test;
    eng::Menu* menu = nullptr;
    eng::MenuItem* item = nullptr;
    int presses = 0;
};

TEST_F(MenuTouches, CallsBackWhenReleasedInsideTheItem) {
    press({160, 80}, {240, 120});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTouches, ReleasingOutsideOrMissingCallsNothing) {
    // The first press starts inside and ends outside, the second the other way round; a callback
    // needs both ends inside.
    press({200, 100}, {400, 400});
    press({10, 10}, {200, 100});
    EXPECT_EQ(presses, 0);
}

TEST_F(MenuTouches, DisabledItemsAndHiddenOrDisabledMenusTakeNoTouch) {
    // One switch is off at a time, and the count stays 0 until the last press with everything back
    // on, which shows that the silence came from the switches.
    item->setEnabled(false);
    press({200, 100}, {200, 100});
    item->setEnabled(true);
    menu->setEnabled(false);
    press({200, 100}, {200, 100});
    menu->setEnabled(true);
    menu->setVisible(false);
    press({200, 100}, {200, 100});
    EXPECT_EQ(presses, 0);
    menu->setVisible(true);
    press({200, 100}, {200, 100});
    EXPECT_EQ(presses, 1);
}

TEST(MenuItemImage, ShowsTheSelectedPictureWhileTheFingerIsOnIt) {
    testing_support::TestEngine test;
    const unsigned char white[4] = {255, 255, 255, 255};
    auto picture = eng::Texture::fromPixels(1, 1, white);
    auto item = std::make_unique<eng::MenuItemImage>();
    item->setNormalImage(eng::Sprite::createWithTexture(picture, eng::Rect{0, 0, 1, 1}));
    item->setSelectedImage(eng::Sprite::createWithTexture(picture, eng::Rect{0, 0, 1, 1}));
    item->selected();
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    item->unselected();
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

}  // namespace
