/*
 * Hands whole and broken pictures to the picture check and compares the fault text it returns,
 * where an empty text means the picture is usable. Whole ones are the sample sheets, a freshly
 * written JPEG and PNGs built for each legal pairing of colour type and bit depth. Broken ones are
 * mostly sound pictures with one thing spoiled, which ties the expected fault to its cause. Two
 * tests walk tables of byte strings, and the last writes files to a temporary folder and checks
 * them by path. The texts are matched literally, so rewording a fault means changing it here too.
 */
#include "PictureBytes.hpp"

#include "promo/PictureCheck.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace promo_test {
namespace {

// The name is printed when a case fails, which is the only way to tell which entry of a table it
// was.
struct PictureCase {
    std::string name;
    std::string bytes;
    std::string fault;  // empty for a usable picture; for a picture that does not decode, only that
};

// The fault, with the decoder's own words left out.
std::string faultOf(const std::string& bytes) {
    // "does not decode (reason)" becomes "does not decode". A fault without " (" stays whole,
    // because find then gives npos and substr runs to the end.
    const std::string fault = promo::pictureFault(bytes);
    return fault.substr(0, fault.find(" ("));
}

// 19 wide, not a multiple of 8: rows end in partial bytes and Adam7's passes have odd columns.
PngSpec legal(int colourType, int bitDepth, bool interlaced) {
    // The height keeps its default of 12. At one bit per pixel a row of 19 takes 3 bytes, the last
    // with 5 bits unused.
    return {.width = 19, .bitDepth = bitDepth, .colourType = colourType, .interlaced = interlaced};
}

// Colour types 4 and 6 get no tRNS chunk, since they carry alpha already and PNG forbids it there.
PngSpec withAncillaryChunks(PngSpec spec) {
    // The text holds a zero byte, so its length is passed by hand: 7 for the keyword, 1 for the
    // zero and 15 for the rest make 23.
    spec.ancillary = pngChunk("gAMA", bigEndian(45455)) + pngChunk("pHYs", bigEndian(2835) + bigEndian(2835) + '\1') +
                     pngChunk("tEXt", std::string("Comment\0made for a test", 23));
    // One 16-bit sample of value 1, which fits even a picture of one bit per pixel.
    if (spec.colourType == 0) spec.transparency = pngChunk("tRNS", std::string("\0\x01", 2));
    if (spec.colourType == 2) spec.transparency = pngChunk("tRNS", std::string("\0\x01\0\x01\0\x01", 6));
    // One alpha byte per palette entry. There may not be more of them than entries, and the
    // smallest palette, at one bit, has just two.
    if (spec.colourType == 3) spec.transparency = pngChunk("tRNS", std::string("\x80\x40", 2));
    return spec;
}

TEST(PictureCheck, TakesEveryWholePictureOfEveryLegalKind) {
    // These 15 pairings, each plain and interlaced, with and without ancillary chunks, make 60
    // cases on top of the six named ones.
    const struct {
        int colourType;
        std::vector<int> bitDepths;
    } kinds[] = {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    std::vector<PictureCase> cases = {
        {"the exit sheet", samplePicture("exitImage.png"), ""},
        {"the thumbnail sheet", samplePicture("newImage.png"), ""},
        {"the advertisement", samplePicture("adImage.png"), ""},
        {"a JPEG", jpegPicture(400, 300), ""},
        {"the largest sides", pngPicture({.width = 4096, .height = 4096, .bitDepth = 1, .colourType = 0}), ""},
        {"one pixel", pngPicture({.width = 1, .height = 1, .interlaced = true}), ""},
    };
    for (const auto& kind : kinds) {
        for (const int depth : kind.bitDepths) {
            for (const bool interlaced : {false, true}) {
                const PngSpec spec = legal(kind.colourType, depth, interlaced);
                const std::string name = "colour type " + std::to_string(kind.colourType) + ", " + std::to_string(depth) +
                                         " bits" + (interlaced ? ", interlaced" : "");
                cases.push_back({name, pngPicture(spec), ""});
                cases.push_back({name + ", with ancillary chunks", pngPicture(withAncillaryChunks(spec)), ""});
            }
        }
    }
    for (const PictureCase& c : cases) EXPECT_EQ(promo::pictureFault(c.bytes), c.fault) << c.name;
}

TEST(PictureCheck, RefusesEveryKindOfBrokenPicture) {
    const std::string png = samplePicture("exitImage.png");
    const std::string made = pngPicture({});
    const std::string jpeg = jpegPicture(400, 300);
    // The chunks and their checksums are right in these files, so only the forbidden pairing is
    // left to refuse, and that falls to the decoder.
    const auto illegal = [](int colourType, int bitDepth) {
        return pngPicture({.bitDepth = bitDepth, .colourType = colourType});
    };
    // Some cases also pin which fault wins. Changing the declared size leaves the IHDR checksum
    // stale, yet the size must be reported, not damage. The padded PNG has bytes after its end,
    // yet counts as too large. Cutting 12 bytes removes exactly the IEND chunk, and cutting 2
    // removes the JPEG's end marker.
    const std::vector<PictureCase> cases = {
        {"nothing", "", "empty"},
        {"an error page", "<html><body>Service unavailable</body></html>", "not a PNG or JPEG"},
        {"a GIF named .png", std::string("GIF89a\x10\0\x10\0\x80\0\0", 13) + std::string(40, '\0') + ";",
         "not a PNG or JPEG"},
        {"a bad signature", "\x89PNX" + made.substr(4), "not a PNG or JPEG"},
        {"a PNG cut in its header", png.substr(0, 20), "damaged header"},
        {"a giant PNG header", withDeclaredSize(png, 20000, 20000), "20000 x 20000 pixels"},
        {"a PNG one pixel too wide", withDeclaredSize(png, 4097, 400), "4097 x 400 pixels"},
        {"a PNG without width", withDeclaredSize(png, 0, 400), "0 x 400 pixels"},
        {"a PNG without height", withDeclaredSize(made, 16, 0), "16 x 0 pixels"},
        {"a giant JPEG", jpegOfSize(20000, 200), "20000 x 200 pixels"},
        {"too many bytes", png + std::string(promo::kMaxPictureBytes, '\0'), "larger than 2097152 bytes"},
        {"half a PNG", png.substr(0, png.size() / 2), "truncated PNG"},
        {"a PNG without its end chunk", png.substr(0, png.size() - 12), "truncated PNG"},
        {"a PNG with more after its end", png + "trailing", "damaged PNG"},
        {"a PNG without image data", withoutChunk(made, "IDAT"), "damaged PNG"},
        {"a wrong IHDR checksum", withBadChecksum(made, "IHDR"), "damaged PNG"},
        {"a wrong IDAT checksum", withBadChecksum(png, "IDAT"), "damaged PNG"},
        {"a wrong IEND checksum", withBadChecksum(made, "IEND"), "damaged PNG"},
        {"a wrong checksum on an ancillary chunk",
         withBadChecksum(pngPicture({.ancillary = pngChunk("tEXt", std::string("a\0b", 3))}), "tEXt"),
         "damaged PNG"},
        {"colour type 1", illegal(1, 8), "does not decode"},
        {"colour type 9", illegal(9, 8), "does not decode"},
        {"bit depth 0", illegal(6, 0), "does not decode"},
        {"bit depth 3", illegal(0, 3), "does not decode"},
        {"bit depth 99", illegal(2, 99), "does not decode"},
        {"RGB of 4 bits", illegal(2, 4), "does not decode"},
        {"image data cut halfway, its chunk whole", pngPicture({.cutImageData = true}), "does not decode"},
        {"a JPEG cut inside its scan", jpeg.substr(0, jpeg.size() * 3 / 4), "truncated JPEG"},
        {"a JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2), "truncated JPEG"},
        {"a JPEG of markers only", jpegOfSize(400, 400), "does not decode"},
        {"a JPEG with a bogus Huffman table", withBogusHuffmanTable(jpeg), "does not decode"},
    };
    for (const PictureCase& c : cases) EXPECT_EQ(faultOf(c.bytes), c.fault) << c.name;
}

TEST(PictureCheck, AFileIsCheckedAsItsBytes) {
    testing_support::TempFolder folder;
    EXPECT_EQ(promo::pictureFileFault(folder.write("whole.png", samplePicture("exitImage.png"))), "");
    EXPECT_EQ(promo::pictureFileFault(folder.write("bad.png", withBadChecksum(pngPicture({}), "IDAT"))),
              "damaged PNG");
    // One byte over the limit. The content is no picture either, so this also shows that size is
    // judged before kind.
    EXPECT_EQ(promo::pictureFileFault(folder.write("big.png", std::string(promo::kMaxPictureBytes + 1, 'x'))),
              "larger than 2097152 bytes");
    EXPECT_EQ(promo::pictureFileFault(folder.file("missing.png")), "cannot read the file");
}

}  // namespace
}  // namespace promo_test
