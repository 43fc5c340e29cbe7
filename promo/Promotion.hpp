// The run's one promotion object: fetches both feeds, keeps their text in the store, parses them
// and caches their pictures in the writable folder.
#pragma once

#include "promo/FeedRequest.hpp"
#include "promo/PromotionFeed.hpp"
#include "promo/PromotionKeys.hpp"

#include "engine/net/Downloader.hpp"
#include "engine/net/HttpResponse.hpp"

#include <memory>
#include <string>
#include <vector>

class Promotion {
public:
    // Created on the first call and kept for the whole run.
    static Promotion* instance();
    // Cancels its downloads and drops answers still on their way; the next instance() starts a
    // fresh run. Called while the engine still exists, before it goes.
    static void destroyInstance();

    Promotion(const Promotion&) = delete;
    Promotion& operator=(const Promotion&) = delete;

    // Requests each feed that is still needed.
    void callForLinks();
    // Answer of the exit feed.
    void onHttpRequestCompleted(const eng::HttpResponse& response);
    // Answer of the main feed.
    void onHttpRequestCompleted2(const eng::HttpResponse& response);

    // Each picture is requested at most once per run.
    void downLoadImageExit();
    void downLoadImagePro();
    void downLoadImageThumb();

    // The downloader's reports; a success whose id is a batch id ends that batch.
    void successCallback(const std::string& sourceUrl, const std::string& storagePath, const std::string& id);
    void errorCallback(const eng::DownloadError& error);

    int reportCount() const { return reportCount_; }
    bool switch1On() const { return switch1On_; }
    bool switch2On() const { return switch2On_; }
    int useCase() const { return useCase_; }
    int load() const { return load_; }
    int show() const { return show_; }
    const promo::AppIds& newAppIds() const { return newAppIds_; }
    const std::string& thumbImageUrl() const { return thumbImageUrl_; }
    const std::string& adPackageId() const { return adPackageId_; }
    const std::string& adImageUrl() const { return adImageUrl_; }
    const promo::AppIds& exitIds() const { return exitIds_; }
    const std::string& exitImageUrl() const { return exitImageUrl_; }

private:
    struct PictureSlot {
        const promo::PictureFile& file;
        bool downloadStarted = false;
        // Its file has been reported in place during this run's batch.
        bool fileArrived = false;
    };

    Promotion();
    // Answers reach the object only while it exists.
    promo::FeedHandler answerTo(void (Promotion::*handler)(const eng::HttpResponse&));
    void downloadPicture(PictureSlot& slot, const std::string& url);
    void downloadImageFromUrl(const std::vector<std::string>& urls, const std::vector<std::string>& files,
                              const std::string& batchId);
    PictureSlot* slotForBatch(const std::string& batchId);
    PictureSlot* slotForFile(const std::string& storagePath);

    std::unique_ptr<eng::Downloader> downloader_;
    // Handed weakly to the HTTP client's callbacks.
    std::shared_ptr<Promotion*> self_;
    int reportCount_ = 0;
    PictureSlot exitPicture_{promo::kExitPicture};
    PictureSlot adPicture_{promo::kAdPicture};
    PictureSlot thumbPicture_{promo::kThumbPicture};
    promo::AppIds exitIds_;
    std::string exitImageUrl_;
    bool switch1On_ = false;
    bool switch2On_ = false;
    int useCase_ = 0;
    int load_ = 0;
    int show_ = 0;
    promo::AppIds newAppIds_;
    std::string thumbImageUrl_;
    std::string adPackageId_;
    std::string adImageUrl_;
};
