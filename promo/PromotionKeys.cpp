/*
 * Writes the launch state that callForLinks() then reads: false completion flags make it request
 * both feeds; the useCase, load and show keys keep their values.
 */
#include "promo/PromotionKeys.hpp"

#include "engine/store/KeyValueStore.hpp"

namespace promo {

void resetPromotionKeys(eng::KeyValueStore& store) {
    for (const char* key : {kMainFeedKey, kExitFeedKey, kExitPicture.pathKey, kAdPicture.pathKey, kThumbPicture.pathKey})
        store.setString(key, kNullText);
    store.setBool(kLoadingImagesKey, true);
    for (const char* key : {kAdPicture.completionKey, kExitPicture.completionKey, kThumbPicture.completionKey})
        store.setBool(key, false);
}

}  // namespace promo
