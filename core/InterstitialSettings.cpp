/*
 * Reads a stored interstitial setting and checks its range, so 45 for kLoadSeconds becomes 5.
 */
#include "core/InterstitialSettings.hpp"

#include "engine/store/KeyValueStore.hpp"

int readInterstitialNumber(const eng::KeyValueStore& store, const InterstitialNumber& number) {
    const int value = store.getInt(number.key, number.launchValue);
    return number.accepts(value) ? value : number.launchValue;
}
