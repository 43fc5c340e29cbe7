#include "engine/platform/JavaSide.hpp"

#include "engine/base/MainThreadQueue.hpp"
#include "engine/base/Trace.hpp"

#include <mutex>

namespace eng {
namespace {

// The native entry runs on Java threads while the main thread may be making or ending the engine.
std::mutex receivingMutex;
JavaSide* receivingSide = nullptr;

bool isReceiving(const JavaSide* side) {
    std::lock_guard lock(receivingMutex);
    return receivingSide == side;
}

}  // namespace

JavaSide::JavaSide(MainThreadQueue& mainThread) : mainThread_(mainThread) {
    std::lock_guard lock(receivingMutex);
    receivingSide = this;
}

JavaSide::~JavaSide() {
    std::lock_guard lock(receivingMutex);
    if (receivingSide == this) receivingSide = nullptr;
}

void JavaSide::send(const std::string& jsonText) {
    Trace::emit("java", {{"text", jsonText}});
    transmit(jsonText);
}

void JavaSide::transmit(const std::string&) {}

void deliverFromJava(std::string text) {
    std::lock_guard lock(receivingMutex);
    if (!receivingSide) return;
    JavaSide* side = receivingSide;
    // Checked again on the main thread: the side may have gone before the queue drains.
    side->mainThread_.post([side, text = std::move(text)] {
        if (isReceiving(side) && side->receiver_) side->receiver_(text);
    });
}

}  // namespace eng
