#include "engine/platform/Engine.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Trace.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/DrawRanks.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/store/KeyValueStore.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {
namespace {

Engine* currentEngine = nullptr;

TraceValue traceValue(const KeyValueStore::Value& value) {
    struct Visitor {
        TraceValue operator()(bool b) const { return b; }
        TraceValue operator()(int i) const { return static_cast<std::int64_t>(i); }
        TraceValue operator()(float f) const { return static_cast<double>(f); }
        TraceValue operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : headless_(options.headless),
      textures_(files_),
      director_(scheduler_, dispatcher_),
      urlOpener_(options.headless ? UrlOpener::Mode::TraceOnly : UrlOpener::Mode::System),
      audio_(options.headless ? AudioEngine::Mode::Headless : AudioEngine::Mode::Device,
             [this](const std::string& name) { return files_.fullPathFor(name); }) {
    currentEngine = this;
#if defined(__GLIBC__)
    // Pictures are decoded on worker threads into buffers that live only until their upload. With
    // the allocator's threshold fixed, each such buffer is mapped on its own and goes back to the
    // system when freed, instead of staying in the heaps of the threads that decoded it; and the
    // workers share two heaps rather than keeping one each for their small allocations.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
    if (!options.resourceRoot.empty()) files_.setResourceRoot(options.resourceRoot);
    if (!options.writablePath.empty()) files_.setWritablePath(options.writablePath);
    director_.setSceneObserver([](Scene& scene) { Trace::emit("scene", {{"name", scene.traceName()}}); });
}

Engine::~Engine() {
    // Scenes leave the stage while every service they use still exists.
    director_.endScenes();
    graveyard_.flush();
    finishWrites();
    // Workers may still post answers: stop them while the main-thread queue exists.
    HttpClient::destroyShared();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine; }

KeyValueStore& Engine::store() {
    if (!store_) {
        // A folder that cannot be made is said once by the files, and tried again at most once a
        // second, rather than by the store on every frame.
        store_ = std::make_unique<KeyValueStore>(files_.writablePath() + "settings.json",
                                                 [this] { return files_.ensureWritablePath(); });
        store_->setWriteObserver([](const std::string& key, const KeyValueStore::Value& value) {
            Trace::emit("store", {{"key", key}, {"value", traceValue(value)}});
        });
    }
    return *store_;
}

void Engine::finishWrites() {
    if (store_) store_->flush();
    pictures_.finish();
}

std::unique_ptr<View> Engine::createView(const std::string& name) {
    if (viewFactory_) return viewFactory_(name);
    return std::make_unique<View>(name, Size{960.0f, 640.0f});
}

void Engine::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

void Engine::captureScreen(CaptureCallback callback, const std::string& fileName) {
    const std::string path = !fileName.empty() && fileName.front() == '/' ? fileName
                                                                          : files_.writablePath() + fileName;
    captures_.push_back({std::move(callback), path});
}

void Engine::queueTouch(TouchPhase phase, int id, Vec2 pixel) {
    input_.push_back({InputEvent::Kind::Touch, phase, id, pixel});
}

void Engine::queueBackKey() { input_.push_back({InputEvent::Kind::BackKey, TouchPhase::Ended, 0, {}}); }

bool Engine::runFrame() {
    // Everything of this frame, posted closures included, happens at its tick.
    ++frame_;
    scheduler_.beginFrame();
    queue_.drain();
    dispatchInput();
    director_.update(static_cast<float>(director_.getAnimationInterval()));
    graveyard_.flush();
    // The frame never waits for the disk: the store's writer thread does.
    if (store_) store_->save();
    const bool drawn = renderer_ && (renderEveryFrame_ || !captures_.empty());
    if (drawn) {
        draw();
        readBackCaptures();
        drawOverlay();
        renderer_->finishFrame();
    }
    answerCaptures();
    return drawn;
}

void Engine::dispatchInput() {
    std::vector<InputEvent> events;
    events.swap(input_);
    for (const InputEvent& event : events) dispatch(event);
}

void Engine::dispatch(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::BackKey) {
        dispatcher_.keyReleased(KeyCode::Back);
        return;
    }
    // Without a view the screen is the design area itself.
    static const View designArea("design", Size{960.0f, 640.0f});
    const View* view = director_.getOpenGLView();
    const Vec2 point = (view ? view : &designArea)->screenToDesign(event.pixel);
    switch (event.phase) {
        case TouchPhase::Began: dispatcher_.touchBegan(event.id, point, drawRanksUnder(director_.getRunningScene())); break;
        case TouchPhase::Moved: dispatcher_.touchMoved(event.id, point); break;
        case TouchPhase::Ended: dispatcher_.touchEnded(event.id, point); break;
        case TouchPhase::Cancelled: dispatcher_.touchCancelled(event.id, point); break;
    }
}

Size Engine::screenSize() const {
    const View* view = director_.getOpenGLView();
    return view ? view->frameSize() : Size{960.0f, 640.0f};
}

void Engine::draw() {
    const Size screen = screenSize();
    renderer_->beginFrame(static_cast<int>(screen.width), static_cast<int>(screen.height),
                          director_.getWinSize());
    director_.draw(*renderer_);
    renderer_->endFrame();
}

// The host's own layer (the simulated banner) is no part of the game's picture: a capture
// taken on a phone does not show the banner either.
void Engine::drawOverlay() {
    if (!overlay_) return;
    const Size screen = screenSize();
    renderer_->beginFrame(static_cast<int>(screen.width), static_cast<int>(screen.height), director_.getWinSize(),
                          false);
    overlay_(*renderer_);
    renderer_->endFrame();
}

// Reading the pixels back is all of a capture that stays in the frame; encoding and writing
// the file run on the picture writer's thread.
void Engine::readBackCaptures() {
    if (captures_.empty()) return;
    const Size screen = screenSize();
    const int width = static_cast<int>(screen.width), height = static_cast<int>(screen.height);
    auto read = std::make_shared<std::vector<std::uint8_t>>(renderer_->readPixels(width, height));
    const std::shared_ptr<unsigned char[]> pixels(read, read->data());
    // No pixels (no GL behind the renderer) or no folder: the capture fails through its answer.
    const bool writable = !read->empty() && files_.ensureWritablePath();
    std::vector<CaptureRequest> requests;
    requests.swap(captures_);
    for (CaptureRequest& request : requests) {
        if (read->empty()) log("capture", "no pixels to capture into " + request.path + ": nothing is drawn");
        PendingCapture pending{std::move(request), frame_ + kCaptureAnswerFrames, width, height, pixels, std::nullopt};
        if (writable) pending.written = pictures_.write(pending.request.path, width, height, pixels);
        pendingCaptures_.push_back(std::move(pending));
    }
}

void Engine::answerCaptures() {
    while (!pendingCaptures_.empty() && pendingCaptures_.front().answerFrame <= frame_) {
        PendingCapture capture = std::move(pendingCaptures_.front());
        pendingCaptures_.pop_front();
        const std::string failure = capture.written ? capture.written->get() : "not written";
        const bool ok = failure.empty();
        if (!ok && capture.written) log("png", failure);
        // A picture shown from the cache must never be an older one of the same name; the new
        // one is shown from the pixels in hand, without decoding the file on this thread.
        textures_.removeTextureForFile(capture.request.path);
        if (ok) textures_.keepPixelsOf(capture.request.path, capture.width, capture.height, capture.pixels);
        Trace::emit("capture", {{"path", capture.request.path}, {"ok", ok}});
        if (capture.request.callback) capture.request.callback(ok, capture.request.path);
    }
}

}  // namespace eng
