/*
 * Follows a picture from the bytes of its header to the pixels on the screen. The first part feeds
 * handmade PNG and JPEG starts to the header reader and expects a size or a reason for refusal.
 * The next part loads files that must be refused, and checks the log. The drawing tests then rely
 * on loading in two stages: load reads the size from the header, and the pixels are decoded at the
 * first draw or in a look ahead. A file with a good header and no picture data therefore loads,
 * and fails only when it is drawn.
 */
#include "engine/render/PictureHeader.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/render/Texture.hpp"
#include "support/DrawingTest.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using eng::Color4B;
using eng::PictureHeaderError;
using eng::PictureSize;

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A PNG start whose IHDR declares the given size; nothing after it is a picture.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The explicit length is needed because the literal starts with zero bytes, where a plain C
    // string would end. 0x0d is the length of the IHDR data, 13 bytes: two sizes of four bytes and
    // five more.
    std::string bytes = kPngSignature + std::string("\0\0\0\x0dIHDR", 8);
    // PNG numbers are stored high byte first: 300 becomes 00 00 01 2c.
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    // The last four bytes stand where the checksum belongs but are not a real one, so these
    // headers pass only while the reader does not verify it.
    return bytes + std::string("\x08\x06\0\0\0" "CRC!", 9);
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    std::variant<PictureSize, PictureHeaderError> expected;
};
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class PictureHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeaderTest, ReadsTheDeclaredSizeOrSaysWhyNot) {
    std::istringstream in(GetParam().bytes);
    const auto read = eng::readPictureHeader(in);
    // This has to be fatal: with different alternatives, the std::get calls below would throw
    // instead of reporting a plain mismatch.
    ASSERT_EQ(read.index(), GetParam().expected.index());
    if (const auto* size = std::get_if<PictureSize>(&read)) {
        EXPECT_EQ(size->width, std::get<PictureSize>(GetParam().expected).width);
        EXPECT_EQ(size->height, std::get<PictureSize>(GetParam().expected).height);
    } else {
        EXPECT_EQ(std::get<PictureHeaderError>(read), std::get<PictureHeaderError>(GetParam().expected));
    }
}

// JPEG: start of image, a JFIF segment, then a baseline or progressive frame of 64 × 32.
const std::string kJfif("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
// The height comes before the width, each in two bytes with the high one first: 0x0020 is 32 and
// 0x0040 is 64. The segment claims 0x11 = 17 bytes although 8 are here, so the size must be taken
// without asking for the rest.
const std::string kFrameSize("\0\x11\x08\0\x20\0\x40\x03", 8);

// JpegProgressiveAfterFill has an extra 0xff before its marker, which JPEG allows as padding. In
// JpegTablesAreNotAFrame the marker 0xc4 sits among the frame markers but is none, so the segment
// is skipped by its claimed 17 bytes and the data runs out. PngCutShort keeps 20 bytes: 8 of
// signature, 8 of chunk start and the width, but no height. Input too short to show any format
// counts as unknown and not as damaged.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureHeaderTest,
    ::testing::Values(
        HeaderCase{"Png", pngHeader(300, 200), PictureSize{300, 200}},
        HeaderCase{"JpegBaseline", kJfif + "\xff\xc0" + kFrameSize, PictureSize{64, 32}},
        HeaderCase{"JpegProgressiveAfterFill", kJfif + "\xff\xff\xc2" + kFrameSize, PictureSize{64, 32}},
        HeaderCase{"JpegTablesAreNotAFrame", kJfif + "\xff\xc4" + kFrameSize, PictureHeaderError::Damaged},
        HeaderCase{"JpegScanBeforeFrame", kJfif + std::string("\xff\xda\0\x02", 4), PictureHeaderError::Damaged},
        HeaderCase{"JpegSegmentPastTheEnd", std::string("\xff\xd8\xff\xe1\xff\xff", 6), PictureHeaderError::Damaged},
        HeaderCase{"PngCutShort", pngHeader(300, 200).substr(0, 20), PictureHeaderError::Damaged},
        HeaderCase{"PngWithoutIhdrFirst", kPngSignature + std::string("\0\0\0\x0dIDAT", 8) + std::string(13, '\0'),
                   PictureHeaderError::Damaged},
        HeaderCase{"Gif", "GIF89a\x10\0\x10\0", PictureHeaderError::UnknownFormat},
        HeaderCase{"Empty", "", PictureHeaderError::UnknownFormat}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::string bytes;
    // Text that the log line must contain.
    const char* logged;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// There is no drawing fixture here, so load has to refuse these files without a renderer.
class TextureRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TextureRefusalTest, LoadRefusesWithOneLogLine) {
    testing_support::TempFolder folder;
    testing_support::TraceRecorder trace;
    EXPECT_EQ(eng::Texture::load(folder.write("picture.png", GetParam().bytes)), nullptr);
    EXPECT_EQ(trace.matching({"\"log\"", GetParam().logged}).size(), 1u);
    // Together with the match above, this rules out any second line about the same file.
    EXPECT_EQ(trace.lines().size(), 1u);
}

// The height of 4097 is one past the limit, and each size case breaks it on one side only. These
// headers have no picture data after them, so the refusal must come from the declared size alone.
INSTANTIATE_TEST_SUITE_P(Pictures, TextureRefusalTest,
                         ::testing::Values(RefusalCase{"WiderThan4096", pngHeader(5000, 10), "5000 x 10"},
                                           RefusalCase{"TallerThan4096", pngHeader(10, 4097), "10 x 4097"},
                                           RefusalCase{"NoPixels", pngHeader(0, 10), "empty picture"},
                                           RefusalCase{"NotAPicture", "hello", "unsupported picture"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextureLoadTest, MissingFileIsRefusedWithALogLine) {
    testing_support::TraceRecorder trace;
    EXPECT_EQ(eng::Texture::load("/nonexistent/picture.png"), nullptr);
    EXPECT_EQ(trace.matching({"cannot open picture"}).size(), 1u);
}

using TextureDrawTest = testing_support::DrawingTest;

TEST_F(TextureDrawTest, SizeComesFromTheHeaderAndPixelsFromTheFirstDraw) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("two.png");
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};  // red, half-transparent blue
    ASSERT_TRUE(eng::writePngFile(path, 2, 1, pixels));
    auto texture = eng::Texture::load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);

    beginFrame();
    // The quad measures 2 × 1 points for a picture of 2 × 1 pixels, so each point shows one pixel
    // and the two do not mix.
    renderer.submit(0, texture.get(), eng::BlendMode::Normal, nullptr, testing_support::quadOver({10, 10, 2, 1}));
    endFrame();
    EXPECT_EQ(shownAt(10, 10), (Color4B{255, 0, 0, 255}));
    // Half-transparent blue over the black background gives 255 × 128 / 255 = 128.
    EXPECT_EQ(shownAt(11, 10), (Color4B{0, 0, 128, 255}));
}

TEST_F(TextureDrawTest, DamagedPixelsAreFoundOnlyWhenDrawnAndShowNothing) {
    testing_support::TempFolder folder;
    auto texture = eng::Texture::load(folder.write("cut.png", pngHeader(4, 4)));
    ASSERT_NE(texture, nullptr) << "loading reads the header only";
    // Recording starts after the load, so the line counted below can only come from drawing.
    testing_support::TraceRecorder trace;
    beginFrame();
    renderer.submit(0, texture.get(), eng::BlendMode::Normal, nullptr, testing_support::quadOver({0, 0, 4, 4}));
    endFrame();
    EXPECT_EQ(shownAt(1, 1), (Color4B{0, 0, 0, 255}));
    // A picture that cannot be decoded is left out altogether and does not cost a draw call.
    EXPECT_EQ(renderer.drawCallsLastFrame(), 0);
    EXPECT_EQ(trace.matching({"cannot decode picture"}).size(), 1u);
}

// Three one-pixel pictures in red, green and blue, with a damaged one second.
class FirstDrawTest : public testing_support::DrawingTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp would return from that function only; the macro ends
        // this one as well.
        ASSERT_NO_FATAL_FAILURE(DrawingTest::SetUp());
        for (int i = 0; i < 3; ++i) {
            const Color4B c = colours[i];
            const unsigned char pixel[] = {c.r, c.g, c.b, c.a};
            const std::string path = folder.file("picture" + std::to_string(i) + ".png");
            ASSERT_TRUE(eng::writePngFile(path, 1, 1, pixel));
            textures.push_back(eng::Texture::load(path));
            ASSERT_NE(textures.back(), nullptr);
        }
        // The order becomes red, damaged, green, blue, so from the second good picture on an index
        // in textures is one higher than in colours.
        textures.insert(textures.begin() + 1, eng::Texture::load(folder.write("cut.png", pngHeader(4, 4))));
    }
    // The quads start at x = 0, 10, 20 and 30 and are 4 wide. They do not touch, and a missing one
    // leaves black.
    void submitAll() {
        for (int i = 0; i < 4; ++i)
            renderer.submit(0, textures[i].get(), eng::BlendMode::Normal, nullptr,
                            testing_support::quadOver({10.0f * i, 10, 4, 4}));
    }
    void expectAllShownButTheDamagedOne() {
        EXPECT_EQ(shownAt(1, 11), colours[0]);
        EXPECT_EQ(shownAt(11, 11), (Color4B{0, 0, 0, 255}));
        EXPECT_EQ(shownAt(21, 11), colours[1]);
        EXPECT_EQ(shownAt(31, 11), colours[2]);
        // Every good picture has a texture of its own, so none can share a draw call, and the
        // damaged one adds nothing.
        EXPECT_EQ(renderer.drawCallsLastFrame(), 3);
    }

    // The files must outlast the loading, because their pixels are read later; as a member, the
    // folder stays for the length of the test.
    testing_support::TempFolder folder;
    const Color4B colours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    std::vector<std::shared_ptr<eng::Texture>> textures;
};

TEST_F(FirstDrawTest, PicturesFirstDrawnInOneFrameAllShowAndADamagedOneOnlyLogs) {
    testing_support::TraceRecorder trace;
    beginFrame();
    submitAll();
    endFrame();
    expectAllShownButTheDamagedOne();
    EXPECT_EQ(trace.matching({"cannot decode picture", "cut.png"}).size(), 1u);
}

// A screen about to fade in: its pictures decode meanwhile, nothing of it is drawn, and the
// damaged one is reported at its first draw as without the look ahead.
TEST_F(FirstDrawTest, PicturesDecodedAheadShowAtTheirFirstDrawAndADamagedOneIsReportedThen) {
    testing_support::TraceRecorder trace;
    beginFrame();
    // The submissions go through the same calls as a normal frame, but inside lookAhead they lead
    // to decoding and not to drawing.
    renderer.lookAhead([&] { submitAll(); });
    endFrame();
    EXPECT_EQ(renderer.drawCallsLastFrame(), 0);
    EXPECT_EQ(shownAt(1, 11), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(trace.matching({"cannot decode picture"}).size(), 0u);

    beginFrame();
    submitAll();
    endFrame();
    expectAllShownButTheDamagedOne();
    // The recorder has been running since before the look ahead, so a count of 1 means one report
    // over both frames.
    EXPECT_EQ(trace.matching({"cannot decode picture", "cut.png"}).size(), 1u);
}

}  // namespace
