// The store keys and picture files of the promotion feeds, shared by the feed, the panel and the dialog.
#pragma once

namespace eng {
class KeyValueStore;
}

namespace promo {

// Sentinel for "no text" and "no path", as every reader of these keys expects it.
inline constexpr const char* kNullText = "NULL";

inline constexpr const char* kMainFeedKey = "rulesMetaResponce";
inline constexpr const char* kExitFeedKey = "rulesExitMetaResponce";
// True until a feed request fails; set again whenever a picture download starts.
inline constexpr const char* kLoadingImagesKey = "laodingImages";
inline constexpr const char* kUseCaseKey = "useCase";
inline constexpr const char* kLoadKey = "load";
inline constexpr const char* kShowKey = "show";

// One cached picture: its file in the writable folder, its download batch and its two keys.
struct PictureFile {
    const char* fileName;
    const char* batchId;
    // Names the file as soon as its download starts.
    const char* pathKey;
    // True only while the file is on disk.
    const char* completionKey;
};

inline constexpr PictureFile kExitPicture{"exitImage.png", "exitLoader", "exitImagePath", "downloadExitImageComplete"};
inline constexpr PictureFile kAdPicture{"adImage.png", "promotionLoader", "adImagePath", "downloadAdImageComplete"};
inline constexpr PictureFile kThumbPicture{"newImage.png", "thumbLoader", "newImagePath", "downloadThumbImageComplete"};

// The launch values, written by the splash before the first feed request of a run.
void resetPromotionKeys(eng::KeyValueStore& store);

}  // namespace promo
