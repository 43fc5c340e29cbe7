/*
 * Submits coloured quads to the GL renderer and checks the draw call count or the pixels that come
 * out. Between beginFrame and endFrame the quads are only collected; their order on screen follows
 * global z first and submission order second, and neighbours with equal state share a draw call.
 * The later tests cover blending, stretching to a wide screen and custom shader programs,
 * including one that does not compile.
 */
#include "engine/render/GlRenderer.hpp"
#include "engine/render/ShaderProgram.hpp"
#include "engine/render/Texture.hpp"
#include "support/DrawingTest.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using eng::BlendMode;
using eng::Color4B;
using testing_support::pixelAt;
using testing_support::quadOver;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

using RendererTest = testing_support::DrawingTest;

struct BatchCase {
    const char* name;
    struct Item {
        float z;
        int texture;  // index into two pictures
        BlendMode blend;
    };
    std::vector<Item> items;
    int drawCalls;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

// DrawingTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RendererBatchTest : public RendererTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(RendererBatchTest, OneDrawCallPerRunOfEqualState) {
    const unsigned char white[4] = {255, 255, 255, 255};
    // Equal pixels but two separate textures, so switching between them has to break a batch.
    std::shared_ptr<eng::Texture> textures[2] = {eng::Texture::fromPixels(1, 1, white),
                                                 eng::Texture::fromPixels(1, 1, white)};
    beginFrame();
    for (const auto& item : GetParam().items)
        renderer.submit(item.z, textures[item.texture].get(), item.blend, nullptr, quadOver({0, 0, 8, 8}, kRed));
    renderer.endFrame();
    EXPECT_EQ(renderer.drawCallsLastFrame(), GetParam().drawCalls);
}

constexpr auto N = BlendMode::Normal;
constexpr auto A = BlendMode::Additive;
// At equal z the renderer must keep the submission order, so alternating textures cost four calls.
// With z 0, 1, 0, 1 the sort yields textures 0, 0, 1, 1 and two calls suffice. One Normal item
// followed by two Additive ones makes two runs.
INSTANTIATE_TEST_SUITE_P(
    Runs, RendererBatchTest,
    ::testing::Values(BatchCase{"SameTexture", {{0, 0, N}, {0, 0, N}, {0, 0, N}, {0, 0, N}}, 1},
                      BatchCase{"AlternatingTextures", {{0, 0, N}, {0, 1, N}, {0, 0, N}, {0, 1, N}}, 4},
                      BatchCase{"GlobalZGathersTextures", {{0, 0, N}, {1, 1, N}, {0, 0, N}, {1, 1, N}}, 2},
                      BatchCase{"BlendModeSplits", {{0, 0, N}, {0, 0, A}, {0, 0, A}}, 2},
                      BatchCase{"NothingSubmitted", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, RedQuadCoversItsDesignPointsOnly) {
    beginFrame();
    renderer.submit(0, renderer.whiteTexture(), N, nullptr, quadOver({100, 200, 10, 10}, kRed));
    endFrame();
    // The quad covers x 100 to 110 and y 200 to 210 with the far edges excluded: 109 and 209 are
    // the last points inside, 110 and 199 the first outside.
    EXPECT_EQ(shownAt(100, 200), kRed);
    EXPECT_EQ(shownAt(109, 209), kRed);
    EXPECT_EQ(shownAt(110, 205), kBlack);
    EXPECT_EQ(shownAt(105, 199), kBlack);
}

struct OrderCase {
    const char* name;
    float redZ, greenZ;  // red is submitted first
    Color4B shown;
};
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class RendererOrderTest : public RendererTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RendererOrderTest, GlobalZThenSubmissionOrderDecidesWhatIsOnTop) {
    beginFrame();
    // A null texture is allowed and leaves the quad's own colour.
    renderer.submit(GetParam().redZ, nullptr, N, nullptr, quadOver({0, 0, 20, 20}, kRed));
    renderer.submit(GetParam().greenZ, nullptr, N, nullptr, quadOver({0, 0, 20, 20}, kGreen));
    endFrame();
    EXPECT_EQ(shownAt(10, 10), GetParam().shown);
}

// With z 3 and 3 the later green covers red; with 1 and -1 red wins although it was submitted
// first.
INSTANTIATE_TEST_SUITE_P(Order, RendererOrderTest,
                         ::testing::Values(OrderCase{"EqualZLaterOnTop", 3, 3, kGreen},
                                           OrderCase{"HigherZOnTop", 1, -1, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, BlendModesMixAsStraightAlpha) {
    beginFrame();
    renderer.submit(0, nullptr, N, nullptr, quadOver({0, 0, 10, 10}, {255, 255, 255, 128}));
    renderer.submit(0, nullptr, N, nullptr, quadOver({20, 0, 10, 10}, kGreen));
    renderer.submit(0, nullptr, A, nullptr, quadOver({20, 0, 10, 10}, kRed));
    endFrame();
    const Color4B half = shownAt(5, 5);
    EXPECT_NEAR(half.r, 128, 1);
    // White at alpha 128 over black gives about 128 per channel. Alpha needs blend factors of its
    // own: with those of the colour it would drop to 128 × 128 / 255 + 127, about 191.
    EXPECT_EQ(half.a, 255) << "the screen stays opaque";
    EXPECT_EQ(shownAt(25, 5), (Color4B{255, 255, 0, 255}));
}

TEST(RendererExactFitTest, DesignAreaFillsAWideScreen) {
    // Created before the renderer, so the GL context exists for init() and outlives the renderer.
    testing_support::OffscreenGl gl(1920, 1080);
    eng::GlRenderer renderer;
    ASSERT_TRUE(renderer.init());
    renderer.beginFrame(1920, 1080, {960, 640});
    // The top-right 10 × 10 design points are 20 × 16.875 pixels here.
    renderer.submit(0, nullptr, N, nullptr, quadOver({950, 630, 10, 10}, kRed));
    renderer.endFrame();
    const auto pixels = renderer.readPixels(1920, 1080);
    // Row 0 is the top here. The quad fills columns 1900 to 1919 and rows 0 to 15 completely; row
    // 16 is covered only in part, so the checks stay clear of it.
    EXPECT_EQ(pixelAt(pixels, 1920, 1919, 0), kRed);
    EXPECT_EQ(pixelAt(pixels, 1920, 1900, 15), kRed);
    EXPECT_EQ(pixelAt(pixels, 1920, 1898, 0), kBlack);
    EXPECT_EQ(pixelAt(pixels, 1920, 1919, 18), kBlack);
}

TEST_F(RendererTest, ProgramUniformSetByNameReachesTheShader) {
    // This shader ignores the vertex colour, so the red quad comes out blue only if both the
    // program and its uniform are in use when the batch is drawn.
    auto program = eng::ShaderProgram::create(eng::ShaderProgram::kPositionTextureColorVertex, R"(
        precision mediump float;
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        uniform vec3 u_tint;
        void main() { gl_FragColor = vec4(u_tint, 1.0) * texture2D(u_texture, v_texCoord); })");
    program->setUniform("u_tint", 0.0f, 0.0f, 1.0f);
    beginFrame();
    renderer.submit(0, nullptr, N, program.get(), quadOver({0, 0, 10, 10}, kRed));
    endFrame();
    EXPECT_EQ(shownAt(5, 5), (Color4B{0, 0, 255, 255}));
}

TEST_F(RendererTest, BrokenProgramLogsAndFallsBackToTheStandardOne) {
    testing_support::TraceRecorder trace;
    auto program = eng::ShaderProgram::create(eng::ShaderProgram::kPositionTextureColorVertex, "not glsl");
    beginFrame();
    renderer.submit(0, nullptr, N, program.get(), quadOver({0, 0, 10, 10}, kRed));
    endFrame();
    EXPECT_EQ(shownAt(5, 5), kRed);
    // create() still returns an object for a broken program; the GL name 0 marks it, and
    // submitting it is allowed.
    EXPECT_EQ(program->glName(), 0u);
    EXPECT_EQ(trace.matching({"fragment shader does not compile"}).size(), 1u);
}

}  // namespace
