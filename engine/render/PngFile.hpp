// Writing RGBA pixels to a PNG file.
#pragma once

#include <string>

namespace eng {

// rgba holds width × height pixels, top row first. The file is written under a temporary name
// and renamed when complete; false (with a log line) when anything fails.
bool writePngFile(const std::string& path, int width, int height, const unsigned char* rgba);

}  // namespace eng
