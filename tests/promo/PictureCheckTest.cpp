/*
 * Feeds picture bytes to promo::pictureFault through a string stream and compares the fault text
 * it returns, where an empty text means usable. Good samples are cut, extended or given another
 * declared size, so each case differs from a working picture in one respect. The texts are matched
 * in full, so rewording a message in the check breaks these tests.
 */
#include "PictureBytes.hpp"

#include "promo/PictureCheck.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace promo_test {
namespace {

struct PictureCase {
    const char* name;
    std::string bytes;
    std::string fault;  // empty for a usable picture
};

std::string faultOf(const std::string& bytes) {
    std::istringstream in(bytes);
    return promo::pictureFault(in);
}

TEST(PictureCheck, TakesOnlyWholePicturesOfASaneSize) {
    const std::string png = samplePicture("exitImage.png");
    // A sample that cannot be opened reads as empty text. Stopping here keeps the cases below from
    // cutting and patching bytes that are not there.
    ASSERT_GT(png.size(), 1000u);
    // Sides of 4096 pass and 4097 fails. Dropping 12 bytes removes exactly the PNG's end chunk,
    // and 20 bytes stop after the width, before the height. The last case also has bytes after the
    // end chunk but expects the size message, so size has to be judged first.
    const std::vector<PictureCase> cases = {
        {"the exit sheet", png, ""},
        {"the advertisement", samplePicture("adImage.png"), ""},
        {"a JPEG", jpegOfSize(400, 400), ""},
        {"the largest sides", withDeclaredSize(png, 4096, 4096), ""},
        {"an error page", "<html><body>Service unavailable</body></html>", "not a PNG or JPEG"},
        {"nothing", "", "empty"},
        {"half a PNG", png.substr(0, png.size() / 2), "truncated PNG"},
        {"a PNG without its end chunk", png.substr(0, png.size() - 12), "truncated PNG"},
        {"a PNG cut in its header", png.substr(0, 20), "damaged header"},
        {"a PNG with more after its end", png + "trailing", "damaged PNG"},
        {"a giant PNG header", withDeclaredSize(png, 20000, 20000), "20000 x 20000 pixels"},
        {"a PNG one pixel too wide", withDeclaredSize(png, 4097, 400), "4097 x 400 pixels"},
        {"a PNG without width", withDeclaredSize(png, 0, 400), "0 x 400 pixels"},
        {"a cut JPEG", jpegOfSize(400, 400, false), "truncated JPEG"},
        {"a giant JPEG", jpegOfSize(20000, 200), "20000 x 200 pixels"},
        {"too many bytes", png + std::string(promo::kMaxPictureBytes, '\0'), "larger than 2097152 bytes"},
    };
    for (const PictureCase& c : cases) EXPECT_EQ(faultOf(c.bytes), c.fault) << c.name;
}

TEST(PictureCheck, AFileThatCannotBeReadIsRefused) {
    EXPECT_EQ(promo::pictureFileFault("/nonexistent/exitImage.png"), "cannot read the file");
}

}  // namespace
}  // namespace promo_test
