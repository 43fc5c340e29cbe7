/*
 * Keeps the CPU from running too far ahead of the GPU. Each submitted frame leaves a fence in a
 * queue, and once more than kLimit are pending the caller waits for the oldest.
 */
#include "engine/render/FramesInFlight.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

namespace eng {

struct FramesInFlight::Fences {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
};

// Without fences (a GLX window, an old display) frames are only flushed; a window's swap
// holds the game back then.
FramesInFlight::FramesInFlight() {
    const EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY) return;
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_KHR_fence_sync")) return;
    // Static, because fences_ keeps pointing at it after the constructor returns.
    static const Fences fences{
        reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR")),
        reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR")),
        reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"))};
    // fences_ stays null unless all three functions were found, and the other methods take that as
    // having no fences.
    if (!fences.create || !fences.wait || !fences.destroy) return;
    display_ = display;
    fences_ = &fences;
}

FramesInFlight::~FramesInFlight() {
    if (!fences_ || eglGetCurrentDisplay() != display_) return;
    for (void* fence : pending_) fences_->destroy(display_, fence);
}

void FramesInFlight::frameSubmitted() {
    if (fences_)
        if (const EGLSyncKHR fence = fences_->create(display_, EGL_SYNC_FENCE_KHR, nullptr); fence != EGL_NO_SYNC_KHR)
            pending_.push_back(fence);
    glFlush();
    // With a limit of 2, the third pending fence makes this wait for the first. Without fences the
    // queue stays empty, so fences_ is not used here.
    while (pending_.size() > static_cast<std::size_t>(kLimit)) {
        fences_->wait(display_, pending_.front(), EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
        fences_->destroy(display_, pending_.front());
        pending_.pop_front();
    }
}

}  // namespace eng
