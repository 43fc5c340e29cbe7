/*
 * Plays the phone's ad layer: JSON messages from the game start timers counted in frames, and a
 * timer that falls due sends its answer back as JSON through eng::deliverFromJava. Time passes
 * only in advanceFrame, so without that call no answer comes. The messages also set the banner and
 * interstitial flags, which decide what the engine's overlay paints and whether a touch is kept
 * from the game.
 */
#include "host/JavaSimulation.hpp"

#include "engine/base/Log.hpp"
#include "host/SimulatedAdArt.hpp"

#include <jansson.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace host {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kBannerFrames = kFramesPerSecond;             // the banner loads in 1 s
constexpr int kInterstitialPrepareFrames = kFramesPerSecond / 2;
constexpr int kInterstitialShowFrames = 3 * kFramesPerSecond;  // headless: nobody clicks it
// The phone's banner is 96 pixels high on a 1080-pixel-high screen.
constexpr double kBannerShareOfHeight = 96.0 / 1080.0;

using JsonPointer = std::unique_ptr<json_t, decltype(&json_decref)>;

// Text that is not JSON, or has no string under that key, is logged and gives an empty name, which
// matches no branch in transmit. The name points into the parsed message, so it is copied into the
// result before the message is released.
std::string methodName(const std::string& jsonText) {
    json_error_t error;
    const JsonPointer message(json_loads(jsonText.c_str(), 0, &error), json_decref);
    const char* name = message ? json_string_value(json_object_get(message.get(), "calling_method_name")) : nullptr;
    if (!name) eng::log("java", "the simulated Java side cannot read: " + jsonText);
    return name ? name : "";
}

// An answer as the Java side writes it; the banner report carries its height as "bundleid".
std::string answer(const char* name, const std::string& bundleId = {}) {
    // With a height of 57 this gives
    // {"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"57"}};
    // without one the params object is left out altogether.
    const JsonPointer message(bundleId.empty() ? json_pack("{s:s}", "calling_method_name", name)
                                               : json_pack("{s:s,s:{s:s}}", "calling_method_name", name,
                                                           "calling_method_params", "bundleid", bundleId.c_str()),
                              json_decref);
    // json_dumps returns a malloc'd string, or null on failure, so the text is copied and then
    // freed here.
    char* text = json_dumps(message.get(), JSON_COMPACT | JSON_ENSURE_ASCII);
    std::string result = text ? text : "";
    std::free(text);
    return result;
}

}  // namespace

JavaSimulation::JavaSimulation(eng::Engine& engine, bool headless)
    : eng::JavaSide(engine.mainThread()), engine_(engine), headless_(headless) {
    engine_.setOverlay([this](eng::Renderer& renderer) { draw(renderer); });
}

// The overlay's lambda holds this object's address, so it must be gone before the object is.
JavaSimulation::~JavaSimulation() { engine_.setOverlay(nullptr); }

// A 640-pixel screen gives 96 / 1080 * 640 = 56.9, rounded to 57.
int JavaSimulation::bannerHeight(int screenHeight) {
    return static_cast<int>(std::lround(kBannerShareOfHeight * screenHeight));
}

void JavaSimulation::transmit(const std::string& jsonText) {
    const std::string name = methodName(jsonText);
    if (name == "loadAdMobBanner") {
        // The height is computed when the timer falls due, so it fits the screen of that moment
        // and not that of the request.
        after(kBannerFrames, [this] {
            bannerLoaded_ = true;
            eng::deliverFromJava(answer("returnFromBanner", std::to_string(bannerHeight(screenHeight()))));
        });
    } else if (name == "showAd") {
        // A banner that never loaded has nothing to show.
        bannerShown_ = bannerLoaded_;
    } else if (name == "hideAd") {
        // bannerLoaded_ stays set, so a later showAd brings the banner back without loading again.
        bannerShown_ = false;
    } else if (name == "requestAdMobInterstitial") {
        after(kInterstitialPrepareFrames, [] { eng::deliverFromJava(answer("returnFromAD")); });
    } else if (name == "loadAdMobInterstitial") {
        showInterstitial();
    }
}

void JavaSimulation::after(int frames, std::function<void()> due) { timers_.push_back({frames, std::move(due)}); }

void JavaSimulation::advanceFrame() {
    // Timers started by what falls due count from the next frame.
    std::vector<Timer> running;
    // The swap leaves timers_ empty, so a callback that calls after() does not grow the vector
    // being walked. A timer of 15 frames falls due on the 15th call, when its count reaches 0.
    running.swap(timers_);
    for (Timer& timer : running) {
        if (--timer.framesLeft > 0) timers_.push_back(std::move(timer));
        else timer.due();
    }
}

void JavaSimulation::showInterstitial() {
    // A second request while one is up would otherwise start another closing timer when headless.
    if (interstitialShown_) return;
    interstitialShown_ = true;
    if (headless_) after(kInterstitialShowFrames, [this] { closeInterstitial(); });
}

void JavaSimulation::closeInterstitial() {
    if (!interstitialShown_) return;
    interstitialShown_ = false;
    eng::deliverFromJava(answer("onCloseReturn"));
}

bool JavaSimulation::takesTouch(eng::Engine::TouchPhase phase) {
    using Phase = eng::Engine::TouchPhase;
    // The owner is settled when the touch begins: one that began on the game stays the game's even
    // if the interstitial opens before it ends.
    if (phase == Phase::Began) touchOnInterstitial_ = interstitialShown_;
    if (!touchOnInterstitial_) return false;
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        touchOnInterstitial_ = false;
        // A cancelled touch is released without closing anything, and headless the closing is left
        // to the timer.
        if (phase == Phase::Ended && !headless_) closeInterstitial();
    }
    return true;
}

int JavaSimulation::screenHeight() const {
    const eng::View* view = engine_.director().getOpenGLView();
    const float height = view ? view->frameSize().height : engine_.director().getWinSize().height;
    return static_cast<int>(height);
}

void JavaSimulation::draw(eng::Renderer& renderer) const {
    const eng::Size design = engine_.director().getWinSize();
    const eng::Rect window{eng::Vec2{}, design};
    if (interstitialShown_) {
        detail::drawInterstitial(renderer, window);
        return;
    }
    const int screen = screenHeight();
    if (!bannerShown_ || screen <= 0) return;
    // Turns pixels into design units: on a screen 1080 pixels high with a design height of 640, 96
    // * 640 / 1080 is about 56.9. The check above keeps the divisor positive.
    const float strip = static_cast<float>(bannerHeight(screen)) * design.height / static_cast<float>(screen);
    detail::drawBanner(renderer, {0.0f, design.height - strip, design.width, strip});
}

}  // namespace host
