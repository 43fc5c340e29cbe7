// pantry-view: renders a scene file at an animation and frame into a PNG, headless.
#include "engine/editor/SceneReader.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "host/SdlWindow.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: pantry-view FILE.csb [--anim NAME] [--frame N | --time S] [--out PNG] [--origin] [--assets DIR]\n";

// The two optionals tell a given value from none, so "--frame 0" asks for frame 0 while a missing
// --frame leaves the choice to view().
struct ViewerOptions {
    std::string file;
    std::string animation;
    std::optional<int> frame;
    std::optional<double> seconds;
    std::string out;
    std::string assets = PANTRY_DEFAULT_ASSETS;
    bool origin = false;
};

// Takes the text only when from_chars reads all of it: "12" passes, while "12x" stops short of the
// end, and "", "+5" and "-3" fail too. A failed parse leaves the value untouched, and a fresh zero
// would pass the last test, so the error code has to be checked as well.
template <class Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}

// Empty when the arguments are not usable; the reason goes to standard error.
std::optional<ViewerOptions> parseOptions(int argc, char** argv) {
    ViewerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        // Looked up before the option is known, so that the error message can print it; it counts
        // as used only at the end of the loop.
        const std::string value = hasValue ? argv[i + 1] : "";
        bool ok = true;
        // Takes no value, so it leaves the loop body before the step that skips one.
        if (argument == "--origin") {
            options.origin = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            // Fails on a second file name, since the first has already filled the field.
            ok = options.file.empty();
            options.file = argument;
        } else if (!hasValue) {
            ok = false;
        } else if (argument == "--anim") {
            options.animation = value;
        } else if (argument == "--frame") {
            ok = parseNumber(value, options.frame.emplace());
        } else if (argument == "--time") {
            // "inf" parses as a double and is not negative, so it has to be turned away here,
            // before the time becomes a frame count.
            ok = parseNumber(value, options.seconds.emplace()) && std::isfinite(*options.seconds);
        } else if (argument == "--out") {
            options.out = value;
        } else if (argument == "--assets") {
            options.assets = value;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "pantry-view: cannot use %s %s\n%s", argument.c_str(), value.c_str(), kUsage);
            return std::nullopt;
        }
        // Steps over the value just used; a file name has none, so the next argument is read as
        // usual.
        if (argument.rfind("--", 0) == 0) ++i;
    }
    if (options.file.empty() || (options.frame && options.seconds)) {
        std::fputs(kUsage, stderr);
        return std::nullopt;
    }
    return options;
}

void listAnimations(const eng::Timeline& timeline) {
    std::fprintf(stderr, "pantry-view: no animation of that name; the file has:");
    for (const eng::TimelineAnimation& animation : timeline.description().animations)
        std::fprintf(stderr, " %s (%d-%d)", animation.name.c_str(), animation.start, animation.end);
    std::fputc('\n', stderr);
}

// Returns 0 once the picture is written, 1 when the window, renderer, scene or capture fails, and
// 2 for an unknown animation, the same status main gives for unusable arguments.
int view(const ViewerOptions& options) {
    const fs::path file = fs::absolute(options.file);
    // Without --out the picture goes to the current folder, not beside the scene: "scenes/a.csb"
    // gives "a.png".
    const fs::path out = fs::absolute(options.out.empty() ? file.stem().string() + ".png" : options.out);

    // The window outlives the engine: the renderer needs its GL context until the end.
    host::SdlWindow window;
    if (!host::SdlWindow::initVideo(true) || !window.open("pantry-view", 960, 640, false, {})) return 1;
    eng::Engine engine(eng::EngineOptions{.headless = true, .resourceRoot = options.assets,
                                          .writablePath = out.parent_path().string()});
    // The game's search paths, then the file's own folder, so that its neighbours are found too.
    for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
        engine.files().addSearchPath(path);
    // Expressed relative to the assets folder: with assets in /r, the file /r/scenes/a.csb adds
    // "scenes".
    engine.files().addSearchPath(fs::relative(file.parent_path(), fs::absolute(options.assets)).string());
    auto renderer = std::make_unique<eng::GlRenderer>();
    if (!renderer->init()) return 1;
    engine.setRenderer(std::move(renderer));
    engine.setRenderEveryFrame(false);

    auto scene = eng::Scene::create();
    eng::Scene* stage = scene.get();
    engine.director().runWithScene(std::move(scene));
    std::unique_ptr<eng::Node> root = eng::SceneReader::createNode(file.string());
    if (!root) return 1;
    std::unique_ptr<eng::Timeline> timeline = eng::SceneReader::createTimeline(file.string());
    // Puts the root's middle at the middle of the 960x640 window; with --origin it stays where the
    // reader placed it.
    if (!options.origin) {
        root->setAnchorPoint({0.5f, 0.5f});
        root->setPosition(480.0f, 320.0f);
    }
    // Kept because the next line gives the timeline away, while the code below still steers it and
    // reads its frame.
    eng::Timeline* shown = timeline.get();
    stage->addChild(std::move(root))->runAction(std::move(timeline));

    // Playing counts timeline frames one game frame each; a held frame shows at once.
    int frames = 0;
    if (!options.animation.empty()) {
        if (!shown->hasAnimation(options.animation)) {
            listAnimations(*shown);
            return 2;
        }
        shown->play(options.animation, false);
        if (options.frame) {
            // One game frame now lasts one timeline frame, so --frame 12 takes 12 runs of the loop
            // below. With --time the interval stays as it was.
            engine.director().setAnimationInterval(1.0 / eng::Timeline::kFramesPerSecond);
            frames = *options.frame;
        }
    } else if (options.frame || options.seconds) {
        shown->gotoFrameAndPause(options.frame ? *options.frame
                                               : static_cast<int>(*options.seconds * eng::Timeline::kFramesPerSecond));
    }
    // Holds with or without an animation: 1.5 seconds gives 45 frames.
    if (options.seconds) frames = static_cast<int>(std::lround(*options.seconds * 30.0));
    for (int i = 0; i < frames; ++i) engine.runFrame();

    bool written = false;
    // The callback writes to a local, so the outcome is read only after the next runFrame. That
    // frame comes on top of those counted above, and without a successful callback the flag stays
    // false.
    engine.captureScreen([&](bool ok, const std::string&) { written = ok; }, out.string());
    engine.runFrame();
    if (!written) return 1;
    std::printf("%s: frame %d%s%s\n", out.string().c_str(), shown->getCurrentFrame(),
                options.animation.empty() ? "" : " of ", options.animation.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<ViewerOptions> options = parseOptions(argc, argv);
    return options ? view(*options) : 2;
}
