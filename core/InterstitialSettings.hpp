// The three numbers that steer the interstitial: their keys, launch values and the ranges the
// promotion feed may set them to.
#pragma once

namespace eng {
class KeyValueStore;
}

struct InterstitialNumber {
    const char* key;
    int launchValue;
    // Real feeds send small counts; anything outside 0..max is a broken or hostile feed.
    int max;

    bool accepts(long long value) const { return value >= 0 && value <= max; }
};

// The flavour of the interstitial (1, 2 and 3 are defined), the bar's seconds and the seconds
// before the interstitial is asked for.
inline constexpr InterstitialNumber kUseCase{"useCase", 2, 9};
inline constexpr InterstitialNumber kLoadSeconds{"load", 5, 30};
inline constexpr InterstitialNumber kShowSeconds{"show", 1, 30};

// The stored value, or the launch value when the store holds none in range.
int readInterstitialNumber(const eng::KeyValueStore& store, const InterstitialNumber& number);
