/*
 * Collects a frame's quads on the CPU and turns them into GL draw calls only at its end. After one
 * successful init, a frame runs beginFrame, any number of submit calls, endFrame and then
 * finishFrame. submit grows commands_ and quads_ in step; endFrame has sortAndBatch order them and
 * cut them into runs, uploads the quads in one go and gives each run to drawRun. GlState holds the
 * GL objects, and also remembers what the previous run bound, so that drawRun sets only what
 * differs.
 */
#include "engine/render/GlRenderer.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/FramesInFlight.hpp"
#include "engine/render/ShaderProgram.hpp"
#include "engine/render/Texture.hpp"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace eng {
namespace {

static_assert(sizeof(Quad) == 4 * sizeof(Vertex), "quads are uploaded as plain vertex arrays");

// 16-bit indices reach 65,536 vertices; longer runs take more than one draw call.
constexpr std::size_t kQuadsPerDraw = 65536 / 4;

// The last quad, 16383, starts at vertex 65532 and ends at 65535, the highest value a GLushort
// holds, so the casts lose nothing.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerDraw * 6);
    for (std::size_t quad = 0; quad < kQuadsPerDraw; ++quad) {
        const auto bl = static_cast<GLushort>(quad * 4);
        const GLushort br = bl + 1, tl = bl + 2, tr = bl + 3;
        // Two triangles share the br-tl diagonal; quad 1 gives 4, 5, 6 and 6, 5, 7.
        indices.insert(indices.end(), {bl, br, tl, tl, br, tr});
    }
    return indices;
}

// Column-major orthographic projection of [0, w] × [0, h] onto clip space.
std::array<float, 16> designProjection(Size design) {
    std::array<float, 16> m{};
    // Scale by 2/size, then shift by -1: at a design width of 960, x = 0 lands on -1, 480 on 0 and
    // 960 on 1.
    m[0] = 2.0f / design.width;
    m[5] = 2.0f / design.height;
    m[10] = -1.0f;
    m[12] = -1.0f;
    m[13] = -1.0f;
    m[15] = 1.0f;
    return m;
}

// Colour factors as straight alpha wants them; the alpha factors keep the screen opaque, so
// captures of it are opaque too.
void applyBlend(BlendMode blend) {
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

struct GlRenderer::Command {
    float globalZ;
    // An index rather than a pointer, since quads_ may reallocate while it grows.
    std::uint32_t quad;
    Texture* texture;
    ShaderProgram* program;
    BlendMode blend;

    bool batchesWith(const Command& other) const {
        return texture == other.texture && program == other.program && blend == other.blend;
    }
};

struct GlRenderer::GlState {
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::shared_ptr<ShaderProgram> standard;
    std::shared_ptr<Texture> white;
    std::array<float, 16> projection{};
    std::unique_ptr<FramesInFlight> framesInFlight;  // made with the context

    // What the last draw call of the frame used, so unchanged state is not set again.
    ShaderProgram* boundProgram = nullptr;
    // Zero stands for nothing bound; drawRun leaves before comparing when a name is 0, so the
    // first run drawn in a frame binds its texture.
    GLuint boundTexture = 0;
    std::optional<BlendMode> boundBlend;

    ~GlState() {
        // GL calls need a current context. The other members are still destroyed after this early
        // return.
        if (!SDL_GL_GetCurrentContext()) return;
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
};

GlRenderer::GlRenderer() : gl_(std::make_unique<GlState>()) {}

// Runs before the members go, so gl_ and its white picture still exist during the call.
GlRenderer::~GlRenderer() { Texture::finishDecodingAhead(); }

bool GlRenderer::init() {
    gl_->standard = ShaderProgram::create(ShaderProgram::kPositionTextureColorVertex,
                                          ShaderProgram::kPositionTextureColorFragment);
    const unsigned char white[4] = {255, 255, 255, 255};
    gl_->white = Texture::fromPixels(1, 1, white);
    // Leaving here keeps vertexBuffer at 0, which makes endFrame return without drawing.
    if (!gl_->standard->glName() || !gl_->white->glName()) {
        log("render", "cannot set up the standard program and picture");
        return false;
    }
    gl_->framesInFlight = std::make_unique<FramesInFlight>();
    glGenBuffers(1, &gl_->vertexBuffer);
    glGenBuffers(1, &gl_->indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl_->indexBuffer);
    // The indices are the same for every run, so they are uploaded once and only vertices change
    // per frame.
    const std::vector<GLushort> indices = quadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        logf("render", "GL set-up failed with error 0x%x", error);
        return false;
    }
    return true;
}

void GlRenderer::beginFrame(int screenWidth, int screenHeight, Size designSize, bool clear) {
    commands_.clear();
    quads_.clear();
    batched_ = false;
    // A zero or negative design size would break the division in the projection; the screen size
    // then stands in, making one unit one pixel.
    const bool designUsable = designSize.width > 0.0f && designSize.height > 0.0f;
    gl_->projection = designProjection(designUsable ? designSize : Size(screenWidth, screenHeight));
    glViewport(0, 0, screenWidth, screenHeight);
    // Without clearing, the new quads are drawn over what the surface already holds.
    if (!clear) return;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Texture and program are kept as bare pointers and followed in endFrame, so both must stay alive
// until then.
void GlRenderer::submit(float globalZ, Texture* texture, BlendMode blend, ShaderProgram* program, const Quad& quad) {
    commands_.push_back({globalZ, static_cast<std::uint32_t>(quads_.size()), texture, program, blend});
    quads_.push_back(quad);
    batched_ = false;
}

// Lets visit submit as if drawing, notes the textures it used, then cuts both lists back to their
// earlier lengths so none of it is drawn. visit must not begin a frame: that empties the lists and
// the saved lengths would point past their ends.
void GlRenderer::lookAhead(const std::function<void()>& visit) {
    const std::size_t commands = commands_.size(), quads = quads_.size();
    visit();
    std::vector<Texture*> coming;
    for (std::size_t i = commands; i < commands_.size(); ++i) coming.push_back(commands_[i].texture);
    commands_.erase(commands_.begin() + static_cast<std::ptrdiff_t>(commands), commands_.end());
    quads_.erase(quads_.begin() + static_cast<std::ptrdiff_t>(quads), quads_.end());
    Texture::decodeAhead(coming);
}

void GlRenderer::sortAndBatch() {
    if (batched_) return;
    batched_ = true;
    const auto byZ = [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; };
    orderedQuads_ = quads_.data();
    if (!std::is_sorted(commands_.begin(), commands_.end(), byZ)) {
        // Stable, so equal z keeps submission order: z values 0, 1, 0 put the commands in order 0,
        // 2, 1, and the quads are copied in that same order for the upload.
        std::stable_sort(commands_.begin(), commands_.end(), byZ);
        sortedQuads_.clear();
        for (const Command& command : commands_) sortedQuads_.push_back(quads_[command.quad]);
        orderedQuads_ = sortedQuads_.data();
    }
    runs_.clear();
    for (std::size_t start = 0; start < commands_.size();) {
        std::size_t end = start + 1;
        // Only neighbours merge, because joining across another command would change what covers
        // what. Textures A, A, B, A give runs of 2, 1 and 1; 20,000 matching quads give 16,384 and
        // 3,616.
        while (end < commands_.size() && end - start < kQuadsPerDraw && commands_[end].batchesWith(commands_[start]))
            ++end;
        runs_.push_back({start, end - start});
        start = end;
    }
}

void GlRenderer::endFrame() {
    // Reset before the early return, so an empty frame reports no draw calls.
    drawCalls_ = 0;
    if (commands_.empty() || !gl_->vertexBuffer) return;
    sortAndBatch();
    // Pictures drawn for the first time are decoded together rather than one after another.
    std::vector<Texture*> firstDrawn;
    // A run has one texture, so looking at its first command is enough.
    for (const Run& run : runs_)
        if (Texture* texture = commands_[run.first].texture; texture && texture->needsDecoding())
            firstDrawn.push_back(texture);
    Texture::decodeAll(firstDrawn);

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, gl_->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl_->indexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(commands_.size() * sizeof(Quad)), orderedQuads_,
                 GL_STREAM_DRAW);
    for (const unsigned attribute : {ShaderProgram::kPositionAttribute, ShaderProgram::kTexCoordAttribute,
                                     ShaderProgram::kColorAttribute})
        glEnableVertexAttribArray(attribute);
    // Other code may change GL state between frames, so nothing is assumed. Forgetting the program
    // also makes each one used receive this frame's projection.
    gl_->boundProgram = nullptr;
    gl_->boundTexture = 0;
    gl_->boundBlend.reset();
    for (const Run& run : runs_) drawRun(run);
}

void GlRenderer::drawRun(const Run& run) {
    const Command& first = commands_[run.first];
    const GLuint texture = first.texture ? first.texture->glName() : gl_->white->glName();
    if (texture == 0) return;  // a picture that failed to decode shows nothing
    // No program, or one without a GL name, falls back to the standard one.
    ShaderProgram* program = first.program && first.program->glName() ? first.program : gl_->standard.get();
    if (program != gl_->boundProgram) {
        glUseProgram(program->glName());
        // Uniforms belong to the program object, so they are set on each switch; successive runs
        // with the same program share them.
        glUniformMatrix4fv(program->projectionLocation(), 1, GL_FALSE, gl_->projection.data());
        glUniform1i(program->textureLocation(), 0);
        program->applyUniforms();
        gl_->boundProgram = program;
    }
    if (texture != gl_->boundTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        gl_->boundTexture = texture;
    }
    // An empty boundBlend differs from every mode, so the first run sets the blending.
    if (first.blend != gl_->boundBlend) {
        applyBlend(first.blend);
        gl_->boundBlend = first.blend;
    }
    // GL ES 2 has no base vertex, so each draw call points the attributes at its first quad.
    // The offsets are added as numbers: arithmetic on a null pointer is undefined.
    const std::size_t base = run.first * sizeof(Quad);
    // For a run starting at quad 10 the base is 40 vertices in, so index 0 reads vertex 40.
    const auto at = [base](std::size_t field) { return reinterpret_cast<const void*>(base + field); };
    glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          at(offsetof(Vertex, x)));
    glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          at(offsetof(Vertex, u)));
    glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(offsetof(Vertex, color)));
    // The null pointer is offset 0 in the bound index buffer; count never exceeds kQuadsPerDraw,
    // so the read stays inside it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
}

void GlRenderer::finishFrame() {
    // framesInFlight is null until init has got past the standard program and picture.
    if (gl_->framesInFlight) gl_->framesInFlight->frameSubmitted();
}

Texture* GlRenderer::whiteTexture() const { return gl_->white.get(); }

std::vector<std::uint8_t> GlRenderer::readPixels(int width, int height) const {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * height);
    // Rows are packed without padding, matching rowBytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; pictures and files count from the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // With height 3, row 0 of the result comes from GL row 2 and row 2 from GL row 0.
    for (int row = 0; row < height; ++row)
        std::copy_n(bottomUp.data() + (height - 1 - row) * rowBytes, rowBytes, topDown.data() + row * rowBytes);
    return topDown;
}

}  // namespace eng
