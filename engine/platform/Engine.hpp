// Owns the engine's services for one run and runs a frame in its fixed phases.
#pragma once

#include "engine/audio/AudioEngine.hpp"
#include "engine/base/FileUtils.hpp"
#include "engine/base/MainThreadQueue.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/JavaSide.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/PictureWriter.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/NodeGraveyard.hpp"
#include "engine/scene/Scheduler.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class KeyValueStore;
class Renderer;

struct EngineOptions {
    bool headless = false;
    std::string resourceRoot;
    std::string writablePath;  // empty: the user's data folder
};

class Engine {
public:
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;

    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    FileUtils& files() { return files_; }
    MainThreadQueue& mainThread() { return queue_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& events() { return dispatcher_; }
    TextureCache& textures() { return textures_; }
    Director& director() { return director_; }
    const UrlOpener& urls() const { return urlOpener_; }
    // The Java side of the app: the absent one until the host (or, in a JVM, the app's start)
    // installs another; null puts the absent one back.
    JavaSide& java() { return *java_; }
    void setJava(std::unique_ptr<JavaSide> side) {
        java_ = side ? std::move(side) : std::make_unique<JavaSide>(queue_);
    }
    AudioEngine& audio() { return audio_; }
    // Opened on first use, in the writable folder.
    KeyValueStore& store();
    bool isHeadless() const { return headless_; }

    // Makes the rendering view (the host opens its window or offscreen surface for it).
    using ViewFactory = std::function<std::unique_ptr<View>(const std::string& name)>;
    void setViewFactory(ViewFactory factory) { viewFactory_ = std::move(factory); }
    std::unique_ptr<View> createView(const std::string& name);

    // The host installs the renderer once a GL context exists; without one nothing is drawn.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_.get(); }
    // When false, frames are drawn only when a capture needs them.
    void setRenderEveryFrame(bool render) { renderEveryFrame_ = render; }
    // Drawn over the game's scene in design points after captures (the host's simulated banner).
    void setOverlay(std::function<void(Renderer&)> overlay) { overlay_ = std::move(overlay); }

    // Reads the screen's pixels back at the end of the next drawn frame and writes them to a
    // PNG file on a worker; fileName is relative to the writable folder unless absolute. The
    // callback runs on the main thread at the end of the kCaptureAnswerFrames-th frame after
    // the one that read the pixels (waiting there for the file only if it is not complete yet),
    // so a run on the virtual clock answers on the same frame every time.
    void captureScreen(CaptureCallback callback, const std::string& fileName);
    static constexpr int kCaptureAnswerFrames = 2;
    // Pictures read back whose files are not complete yet.
    bool isWritingPictures() const { return pictures_.isBusy(); }

    // Input in screen pixels (origin top left), dispatched in the next frame's input phase.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    void queueTouch(TouchPhase phase, int id, Vec2 pixel);
    void queueBackKey();

    // One frame: posted closures, input, update (scheduler, actions, scene switch), deferred
    // deletes, the store handed to its writer, drawing with the captures' pixels read back, the
    // answers of the captures whose frame it is. Returns whether the frame was drawn.
    bool runFrame();
    // The app goes to the background or exits: waits until the settings and the pictures are
    // on the disk. Answers of captures still wait for their frame.
    void finishWrites();

private:
    struct InputEvent {
        enum class Kind { Touch, BackKey } kind;
        TouchPhase phase;
        int id;
        Vec2 pixel;
    };
    struct CaptureRequest {
        CaptureCallback callback;
        std::string path;
    };
    struct PendingCapture {
        CaptureRequest request;
        std::int64_t answerFrame;
        int width, height;
        std::shared_ptr<unsigned char[]> pixels;
        // The writer's outcome; none when it could not even start (already logged).
        std::optional<std::future<PictureWriter::Outcome>> written;
    };
    void dispatchInput();
    void dispatch(const InputEvent& event);
    Size screenSize() const;
    void draw();
    void drawOverlay();
    void readBackCaptures();
    void answerCaptures();

    bool headless_;
    FileUtils files_;
    MainThreadQueue queue_;
    NodeGraveyard graveyard_;
    Scheduler scheduler_;
    EventDispatcher dispatcher_;
    TextureCache textures_;
    Director director_;
    UrlOpener urlOpener_;
    AudioEngine audio_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Renderer> renderer_;
    std::function<void(Renderer&)> overlay_;
    ViewFactory viewFactory_;
    bool renderEveryFrame_ = true;
    std::vector<InputEvent> input_;
    std::vector<CaptureRequest> captures_;  // to read back at the end of the next drawn frame
    std::deque<PendingCapture> pendingCaptures_;  // by answer frame
    PictureWriter pictures_;
    std::int64_t frame_ = 0;  // frames run so far
    // Last, so that it goes first: the host's simulation still uses the engine when it ends.
    std::unique_ptr<JavaSide> java_ = std::make_unique<JavaSide>(queue_);
};

}  // namespace eng
