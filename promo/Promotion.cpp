#include "promo/Promotion.hpp"

#include "promo/PictureCheck.hpp"

#include "engine/platform/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <map>
#include <optional>

namespace {

std::unique_ptr<Promotion>& theInstance() {
    static std::unique_ptr<Promotion> instance;
    return instance;
}

eng::KeyValueStore& store() { return eng::Engine::current()->store(); }

const std::string& writableFolder() { return eng::Engine::current()->files().writablePath(); }

// False when there is nothing to parse: the request failed (recorded under "laodingImages") or the
// answer was empty (stored as the feed's text).
bool hasFeedText(const eng::HttpResponse& response, const char* textKey) {
    if (!promo::isUsableFeedAnswer(response)) {
        store().setBool(promo::kLoadingImagesKey, false);
        return false;
    }
    // The server has no feed for now: the empty text is kept, and the more-apps panel reads it as
    // the sign to ask again and free the menu. A file holding only a line end counts as empty.
    if (promo::trimmed(response.body).empty()) {
        store().setString(textKey, "");
        return false;
    }
    return true;
}

}  // namespace

Promotion* Promotion::instance() {
    auto& instance = theInstance();
    if (!instance) instance.reset(new Promotion());
    return instance.get();
}

void Promotion::destroyInstance() { theInstance().reset(); }

Promotion::Promotion()
    : downloader_(std::make_unique<eng::Downloader>()), self_(std::make_shared<Promotion*>(this)) {
    downloader_->setSuccessCallback([this](const eng::DownloadUnit& unit) {
        successCallback(unit.sourceUrl, unit.storagePath, unit.identifier);
    });
    downloader_->setErrorCallback([this](const eng::DownloadError& error) { errorCallback(error); });
    downloader_->setLimits(promo::kPictureLimits);
    // Only a whole picture of a sane size takes its file name, so a true flag means a usable file.
    downloader_->setFileCheck(promo::pictureFileFault);
}

// An answer can arrive after destroyInstance(). self_ goes with the object, so lock() then fails
// and the answer is dropped; a captured this would lead into freed memory.
promo::FeedHandler Promotion::answerTo(void (Promotion::*handler)(const eng::HttpResponse&)) {
    return [self = std::weak_ptr<Promotion*>(self_), handler](const eng::HttpResponse& response) {
        if (const auto promotion = self.lock()) ((*promotion)->*handler)(response);
    };
}

void Promotion::callForLinks() {
    if (!store().getBool(promo::kExitPicture.completionKey, false))
        promo::requestFeed(promo::kExitFeedPath, answerTo(&Promotion::onHttpRequestCompleted));
    // The main feed is left out only when the advertisement picture is complete and the loading
    // flag is true. A failed feed clears that flag, so the next call asks again even with the
    // picture on disk.
    if (!(store().getBool(promo::kAdPicture.completionKey, false) && store().getBool(promo::kLoadingImagesKey, false)))
        promo::requestFeed(promo::kMainFeedPath, answerTo(&Promotion::onHttpRequestCompleted2));
}

void Promotion::onHttpRequestCompleted(const eng::HttpResponse& response) {
    if (!hasFeedText(response, promo::kExitFeedKey)) return;
    const std::optional<promo::ExitFeed> feed = promo::parseExitFeed(response.body);
    // A feed of another shape counts as a failed request and leaves the stored text as it was.
    if (!feed) {
        store().setBool(promo::kLoadingImagesKey, false);
        return;
    }
    store().setString(promo::kExitFeedKey, response.body);
    exitIds_ = feed->ids;
    exitImageUrl_ = feed->imageUrl;
    downLoadImageExit();
}

void Promotion::onHttpRequestCompleted2(const eng::HttpResponse& response) {
    if (!hasFeedText(response, promo::kMainFeedKey)) return;
    const std::optional<promo::MainFeed> feed = promo::parseMainFeed(response.body);
    if (!feed) {
        store().setBool(promo::kLoadingImagesKey, false);
        return;
    }
    store().setString(promo::kMainFeedKey, response.body);
    switch1On_ = feed->switch1On;
    switch2On_ = feed->switch2On;
    useCase_ = feed->useCase;
    load_ = feed->load;
    show_ = feed->show;
    store().setInt(promo::kUseCaseKey, useCase_);
    store().setInt(promo::kLoadKey, load_);
    store().setInt(promo::kShowKey, show_);
    thumbImageUrl_ = feed->thumbImageUrl;
    if (!thumbImageUrl_.empty()) downLoadImageThumb();
    promo::splitAppIds(feed->appIds, newAppIds_);
    adPackageId_ = feed->adPackageId;
    adImageUrl_ = feed->adImageUrl;
    if (!adImageUrl_.empty()) downLoadImagePro();
}

void Promotion::downLoadImageExit() { downloadPicture(exitPicture_, exitImageUrl_); }

void Promotion::downLoadImagePro() { downloadPicture(adPicture_, adImageUrl_); }

void Promotion::downLoadImageThumb() { downloadPicture(thumbPicture_, thumbImageUrl_); }

void Promotion::downloadPicture(PictureSlot& slot, const std::string& url) {
    if (slot.downloadStarted) return;
    // Marked before the request and not taken back on failure, so a failed picture is not tried
    // again until a new instance exists.
    slot.downloadStarted = true;
    store().setBool(slot.file.completionKey, false);
    store().setString(slot.file.pathKey, writableFolder() + slot.file.fileName);
    downloadImageFromUrl({url}, {slot.file.fileName}, slot.file.batchId);
}

void Promotion::downloadImageFromUrl(const std::vector<std::string>& urls, const std::vector<std::string>& files,
                                     const std::string& batchId) {
    store().setBool(promo::kLoadingImagesKey, true);
    eng::Engine::current()->files().ensureWritablePath();
    // Keyed by source, so a picture named twice is fetched once.
    std::map<std::string, eng::DownloadUnit> units;
    // The shorter list sets the length. With addresses {a, a} and files {x, y}, try_emplace()
    // keeps the first pair and y is not fetched. The address doubles as the unit's identifier,
    // which lets successCallback() tell a file's report from the end of a batch.
    for (std::size_t i = 0; i < urls.size() && i < files.size(); ++i)
        units.try_emplace(urls[i], eng::DownloadUnit{urls[i], writableFolder() + files[i], urls[i]});
    std::vector<eng::DownloadUnit> batch;
    for (auto& [url, unit] : units) batch.push_back(std::move(unit));
    // The downloader refuses anything but http and https addresses and reports them as errors.
    downloader_->downloadFiles(std::move(batch), batchId);
}

void Promotion::successCallback(const std::string&, const std::string& storagePath, const std::string& id) {
    ++reportCount_;
    // Relies on the file's report coming before the end of its batch. For the exit picture, the
    // path ending in exitImage.png sets fileArrived; the id exitLoader then writes that true to
    // downloadExitImageComplete.
    if (PictureSlot* slot = slotForBatch(id)) {
        // A flag that is true means the file is on disk, so a batch whose file failed ends false.
        store().setBool(slot->file.completionKey, slot->fileArrived);
        return;
    }
    if (PictureSlot* slot = slotForFile(storagePath)) slot->fileArrived = true;
}

void Promotion::errorCallback(const eng::DownloadError&) {
    ++reportCount_;
    if (reportCount_ == 1) {
        store().setString(promo::kExitFeedKey, promo::kNullText);
        store().setBool(promo::kExitPicture.completionKey, false);
    } else if (reportCount_ == 2) {
        store().setString(promo::kMainFeedKey, promo::kNullText);
        store().setBool(promo::kAdPicture.completionKey, false);
    }
}

Promotion::PictureSlot* Promotion::slotForBatch(const std::string& batchId) {
    for (PictureSlot* slot : {&exitPicture_, &adPicture_, &thumbPicture_})
        if (batchId == slot->file.batchId) return slot;
    return nullptr;
}

Promotion::PictureSlot* Promotion::slotForFile(const std::string& storagePath) {
    // The path must be joined just as downloadImageFromUrl() joins it; otherwise no slot matches,
    // fileArrived stays false and the batch ends with a false flag.
    for (PictureSlot* slot : {&exitPicture_, &adPicture_, &thumbPicture_})
        if (storagePath == writableFolder() + slot->file.fileName) return slot;
    return nullptr;
}
