// What a banner height from the Java side may be: the screen keeps at least three quarters of
// its height, so the squeezed scene never scales to nothing or turns upside down.
#pragma once

#include <string_view>

// The screen's height in pixels as the squeeze counts it: the view's vertical scale times the
// window height; 0 without a running director.
int screenHeightInPixels();

// The height clamped to 0 .. a quarter of the screen height.
int bannerHeightWithin(long long height, int screenHeight);

// The decimal text of a banner report as a usable height; text that is no number gives 0. A
// height that had to change writes one log line.
int bannerHeightFromReport(std::string_view text);
