// The platform's events as SDL delivers them on a desktop and under SDL's Android activity
// (fingers in parts of the window, the back key, the app's lifecycle), pushed into SDL's queue.
#include "host/SdlEventPump.hpp"
#include "host/SdlWindow.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Phase = eng::Engine::TouchPhase;

// Every call as a line, touches with their pixel.
class RecordedInput : public host::PlatformInput {
public:
    // The phase's value indexes the names, so they must stay in the order of TouchPhase. Whole
    // coordinates print without decimals, which is why the tests can expect "began 480 160".
    void touchPixel(Phase phase, eng::Vec2 pixel) override {
        static constexpr const char* names[] = {"began", "moved", "ended", "cancelled"};
        std::ostringstream line;
        line << names[static_cast<int>(phase)] << ' ' << pixel.x << ' ' << pixel.y;
        calls.push_back(line.str());
    }
    void backKey() override { calls.push_back("back"); }
    void background() override { calls.push_back("background"); }
    void foreground() override { calls.push_back("foreground"); }
    void quit() override { calls.push_back("quit"); }

    std::vector<std::string> calls;
};

// x and y are fractions of the window from 0 to 1, not pixels. The braces follow the field order
// of SDL's struct, where the device comes before the finger.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.tfinger = {type, 0, device, id, x, y, 0.0f, 0.0f, 1.0f, 0};
    return event;
}

// The state field stays 0 even for a press, so the event's type alone tells a press from a
// release.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.button = {type, 0, 0, which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
    return event;
}

SDL_Event ofType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event event = ofType(SDL_KEYUP);
    event.key.keysym.sym = key;
    return event;
}

class SdlEventPumpTest : public testing::Test {
protected:
    // One window serves the whole suite. Its 960 by 640 size is what the finger tests' expected
    // pixels are worked from.
    static void SetUpTestSuite() {
        ASSERT_TRUE(host::SdlWindow::initVideo(true));
        window = new host::SdlWindow;
        ASSERT_TRUE(window->open("events", 960, 640, false, {}));
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    // SDL has one queue for the process, so events left by opening the window or by an earlier
    // test would otherwise show up among this test's calls.
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // SDL copies each event as it is pushed, and a single pump then drains them in order. The
    // result holds the calls since the fixture was built, so a second use in one test would return
    // the first one's lines too.
    std::vector<std::string> pumped(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        pump.pump(window);
        return input.calls;
    }

    static host::SdlWindow* window;
    RecordedInput input;
    // A new pump for each test starts with no finger down. It is built from input, which must
    // therefore be declared before it.
    host::SdlEventPump pump{input};
};

host::SdlWindow* SdlEventPumpTest::window = nullptr;

using Calls = std::vector<std::string>;

TEST_F(SdlEventPumpTest, TheFirstFingerIsTheTouchInThePixelsOfTheDrawable) {
    // Finger 7 lands at 0.5 × 960 = 480 and 0.25 × 640 = 160. Finger 8 is ignored while 7 is down,
    // its lift included, and becomes the touch only when it goes down again after 7 has left.
    EXPECT_EQ(pumped({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                      finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f),
                      finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 1.0f, 1.0f),
                      finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f)}),
              (Calls{"began 480 160", "moved 720 320", "ended 960 640", "began 0 0"}));
}

TEST_F(SdlEventPumpTest, TheMouseIsTheTouchWhileItsLeftButtonIsDown) {
    // The same motion is sent before, during and after the press, and only the middle one may come
    // through.
    SDL_Event motion = ofType(SDL_MOUSEMOTION);
    motion.motion.x = 10;
    motion.motion.y = 20;
    EXPECT_EQ(pumped({motion, mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), motion,
                      mouseButton(SDL_MOUSEBUTTONUP, 300, 400), motion}),
              (Calls{"began 100 200", "moved 10 20", "ended 300 400"}));
}

// SDL repeats a touch screen's fingers as mouse events, and (on Android) a mouse as fingers.
TEST_F(SdlEventPumpTest, EventsThatRepeatAnotherDeviceAreNotASecondTouch) {
    EXPECT_EQ(pumped({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 2, SDL_TOUCH_MOUSEID),
                      finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                      mouseButton(SDL_MOUSEBUTTONUP, 1, 2, SDL_TOUCH_MOUSEID)}),
              Calls{});
}

TEST_F(SdlEventPumpTest, TheBackKeysAndTheAppsLifecycle) {
    SDL_Event minimized = ofType(SDL_WINDOWEVENT);
    minimized.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_Event restored = minimized;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    // The "will" and "did" events each make a call, so one trip to the background is reported
    // twice. The letter key makes none, which leaves eleven calls for twelve events.
    EXPECT_EQ(pumped({keyUp(SDLK_AC_BACK), keyUp(SDLK_ESCAPE), keyUp(SDLK_BACKSPACE), keyUp(SDLK_a),
                      ofType(SDL_APP_WILLENTERBACKGROUND), ofType(SDL_APP_DIDENTERBACKGROUND),
                      ofType(SDL_APP_WILLENTERFOREGROUND), ofType(SDL_APP_DIDENTERFOREGROUND), minimized,
                      restored, ofType(SDL_APP_TERMINATING), ofType(SDL_QUIT)}),
              (Calls{"back", "back", "back", "background", "background", "foreground", "foreground",
                     "background", "foreground", "quit", "quit"}));
}

}  // namespace
