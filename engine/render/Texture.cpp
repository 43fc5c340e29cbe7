/*
 * Takes a picture from a file or from memory to a GL texture in stages: load() checks only the
 * header, decode() fills pendingPixels_, and glName() uploads those pixels and lets them go.
 * decodeAll() and decodeAhead() run the middle stage early on threads; the first blocks until its
 * pictures are done, the second leaves one job in a static slot. While decodingAhead_ is set a
 * worker may be writing pendingPixels_, so glName() waits for that job before looking at the
 * field. Uploads and failure flags are left to the calling thread.
 */
#include "engine/render/Texture.hpp"

#include "engine/base/AssetFile.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PictureHeader.hpp"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace eng {
namespace {

constexpr const char* kTag = "texture";

GLuint upload(int width, int height, const unsigned char* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows follow each other without padding, whatever alignment an earlier upload left set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // OpenGL ES 2.0 samples pictures whose sides are not powers of two only with clamped edges and
    // a filter without mipmaps. The default minifying filter expects mipmaps, and none are made
    // here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& fullPath) {
    const std::unique_ptr<std::istream> in = openAsset(fullPath);
    if (!in) {
        logf(kTag, "cannot open picture %s", fullPath.c_str());
        return nullptr;
    }
    const auto header = readPictureHeader(*in);
    if (const auto* error = std::get_if<PictureHeaderError>(&header)) {
        logf(kTag, "%s picture %s", *error == PictureHeaderError::UnknownFormat ? "unsupported" : "damaged",
             fullPath.c_str());
        return nullptr;
    }
    const PictureSize size = std::get<PictureSize>(header);
    // The header reader passes a zero side through as it stands, so it is refused here.
    if (size.width == 0 || size.height == 0) {
        logf(kTag, "empty picture %s", fullPath.c_str());
        return nullptr;
    }
    if (size.width > kMaxSide || size.height > kMaxSide) {
        logf(kTag, "refused picture %s: %u x %u is beyond %d pixels a side", fullPath.c_str(), size.width,
             size.height, kMaxSide);
        return nullptr;
    }
    // The constructor is private, out of reach of make_shared. Shared ownership from the start is
    // what lets decodeAhead() call shared_from_this().
    std::shared_ptr<Texture> texture(new Texture);
    texture->path_ = fullPath;
    texture->width_ = static_cast<int>(size.width);
    texture->height_ = static_cast<int>(size.height);
    return texture;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const unsigned char* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    std::shared_ptr<Texture> texture(new Texture);
    texture->width_ = width;
    texture->height_ = height;
    // The cast comes first so that the whole product is computed in size_t; 2 × 3 pixels take 24
    // bytes.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    texture->pendingPixels_ = std::make_unique<unsigned char[]>(bytes);
    std::memcpy(texture->pendingPixels_.get(), rgba, bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::ofFile(std::string fullPath, int width, int height,
                                         std::shared_ptr<unsigned char[]> rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    std::shared_ptr<Texture> texture(new Texture);
    texture->path_ = std::move(fullPath);
    texture->width_ = width;
    texture->height_ = height;
    // The buffer may have other holders, so its bytes must stay unchanged until glName() has
    // uploaded them.
    texture->pendingPixels_ = std::move(rgba);
    return texture;
}

Texture::~Texture() {
    // Pictures may outlive the GL context (the cache lives longer than the window).
    if (glName_ != 0 && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &glName_);
}

unsigned Texture::glName() {
    // This waits for the whole background batch, not just for this picture.
    if (decodingAhead_) finishDecodingAhead();
    // A picture that failed once returns 0 at every later draw, without another decode or log
    // line.
    if (glName_ != 0 || uploadFailed_) return glName_;
    if (!pendingPixels_) reportDecode(decode());
    if (!pendingPixels_) return 0;
    glName_ = upload(width_, height_, pendingPixels_.get());
    // GL holds its own copy once glTexImage2D returns, so this reference can go.
    pendingPixels_.reset();
    return glName_;
}

// Writes no member but pendingPixels_, so different textures can decode at the same time. The
// failure is returned rather than logged, for reportDecode() to handle after the threads are
// joined.
std::string Texture::decode() {
    auto decoded = decodePicture(path_, width_, height_);
    if (auto* why = std::get_if<std::string>(&decoded)) return std::move(*why);
    pendingPixels_ = std::get<DecodedPixels>(std::move(decoded));
    return {};
}

void Texture::reportDecode(const std::string& failure) {
    if (failure.empty()) return;
    uploadFailed_ = true;
    log(kTag, failure);
}

// Repeats must go because two threads decoding one texture would both write its pendingPixels_.
// The order of first appearance is kept: A, null, B, A gives A, B.
std::vector<Texture*> Texture::stillToDecode(const std::vector<Texture*>& textures) {
    std::vector<Texture*> pending;
    for (Texture* texture : textures)
        if (texture && texture->needsDecoding() && std::find(pending.begin(), pending.end(), texture) == pending.end())
            pending.push_back(texture);
    return pending;
}

std::vector<std::string> Texture::decodeTogether(std::vector<Texture*>& pending) {
    // The largest picture is decoded here, where memory is already at hand; workers take the rest.
    std::sort(pending.begin(), pending.end(),
              [](const Texture* a, const Texture* b) { return a->width_ * a->height_ > b->width_ * b->height_; });
    // Sorting reordered the caller's vector in place, so failures[i] belongs to pending[i] as it
    // stands after the call.
    std::vector<std::string> failures(pending.size());
    if (pending.empty()) return failures;
    // Index 0 is kept for the calling thread. Each fetch of the counter hands out a different
    // index, so no two threads share a picture or a failures element.
    std::atomic<std::size_t> next{1};
    const auto work = [&] {
        for (std::size_t i = next++; i < pending.size(); i = next++) failures[i] = pending[i]->decode();
    };
    // Five pictures on 8 hardware threads get 4 workers, twenty get 8. The inner max covers
    // hardware_concurrency() returning 0 when the number is unknown.
    const std::size_t workers =
        std::min<std::size_t>(pending.size() - 1, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < workers; ++w) threads.push_back(decodingThread(work));
    failures[0] = pending[0]->decode();
    work();
    // The workers use this function's locals by reference, so it must not return before they end.
    for (std::thread& thread : threads) thread.join();
    return failures;
}

void Texture::decodeAll(const std::vector<Texture*>& textures) {
    // A picture still decoding ahead counts as needing decoding, so without this wait a second
    // thread could decode it too.
    if (std::any_of(textures.begin(), textures.end(), [](const Texture* t) { return t && t->decodingAhead_; }))
        finishDecodingAhead();
    std::vector<Texture*> pending = stillToDecode(textures);
    // A single picture gains nothing from threads here and is left to its first draw.
    if (pending.size() < 2) return;
    const std::vector<std::string> failures = decodeTogether(pending);
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i]->reportDecode(failures[i]);
}

namespace {

// The one background decoding in progress: its pictures are kept alive until it is waited for.
struct DecodingAhead {
    std::vector<std::shared_ptr<Texture>> textures;
    std::thread thread;
    // Covers a job still in the slot at program exit: destroying a joinable std::thread would call
    // std::terminate.
    ~DecodingAhead() {
        if (thread.joinable()) thread.join();
    }
};

std::unique_ptr<DecodingAhead>& decodingAhead() {
    static std::unique_ptr<DecodingAhead> current;
    return current;
}

}  // namespace

void Texture::decodeAhead(const std::vector<Texture*>& textures) {
    // The slot holds one job, so a second call blocks until the earlier batch is done.
    finishDecodingAhead();
    std::vector<Texture*> pending = stillToDecode(textures);
    if (pending.empty()) return;
    auto job = std::make_unique<DecodingAhead>();
    for (Texture* texture : pending) {
        // Set before the thread starts, so that glName() never reads pendingPixels_ while a worker
        // writes it.
        texture->decodingAhead_ = true;
        job->textures.push_back(texture->shared_from_this());
    }
    // A failure's message is dropped: the first draw decodes that picture again and reports it.
    job->thread = decodingThread([pending]() mutable { decodeTogether(pending); });
    decodingAhead() = std::move(job);
}

void Texture::finishDecodingAhead() {
    // Taking the job out empties the slot, so another call returns at once. Textures that only the
    // job still held are destroyed here, on the calling thread.
    std::unique_ptr<DecodingAhead> job = std::move(decodingAhead());
    if (!job) return;
    job->thread.join();
    for (const std::shared_ptr<Texture>& texture : job->textures) texture->decodingAhead_ = false;
}

}  // namespace eng
