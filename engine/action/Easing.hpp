// Easing curves: pure functions of progress t in [0, 1] that start at 0 and end at 1.
#pragma once

namespace eng::easing {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
// Back curves overshoot (dip below 0 or rise above 1) before settling.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace eng::easing
