// Writing RGBA pixels to a PNG file.
#pragma once

#include <string>

namespace eng {

// rgba holds width × height pixels, top row first. The file is written under a temporary name
// and renamed when complete; false when anything fails, with why in *failure or else in a log
// line. Safe on any thread when given a failure to fill.
bool writePngFile(const std::string& path, int width, int height, const unsigned char* rgba,
                  std::string* failure = nullptr);

}  // namespace eng
