// System services that a test supplies. Like a desktop's they are not available until `available` says so;
// either way each call is recorded.
#pragma once

#include <utility>
#include <vector>

#include "platform/device.h"

namespace frostfin::platform {

class HeadlessServices final : public Services {
public:
    struct Availability {
        bool browser = true;
        bool camera = false, photoLibrary = false, mail = false, rating = false;
        bool analytics = false, remoteConfig = false;
    };
    struct AnalyticsEvent {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    explicit HeadlessServices(Files& files) : pFiles(files) {}

    /// Closes the open picker with a picture's bytes, or with none as if the user gave up. Throws when none is open.
    void answerPhoto(const std::optional<std::string>& bytes) { std::exchange(pOnPhoto, {})(bytes); }
    /// Ends the fetch that is under way. Throws when there is none.
    void answerRemoteConfig(std::optional<RemoteValues> values) { std::exchange(pOnConfig, {})(std::move(values)); }

    bool openUrl(const std::string& url) override;
    bool hasPhotoSource(PhotoSource source) const override;
    void pickPhoto(PhotoSource source, const std::string& file, Directory directory,
                   std::function<void(bool completed)> done) override;
    bool saveToPhotoLibrary(const std::string& file, Directory directory) override;
    bool showMailForm(const Mail& mail) override;
    bool showRating(const std::string& storeId) override;
    void dimSystemBars() override { areSystemBarsDimmed = true; }
    bool startAnalytics() override { return available.analytics; }
    void logAnalytics(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void fetchRemoteConfig(std::function<void(std::optional<RemoteValues>)> done) override;

    Availability available;
    bool areSystemBarsDimmed = false;
    std::vector<std::string> openedUrls, savedPhotos, ratedStoreIds;
    std::vector<Mail> mails;
    std::vector<AnalyticsEvent> analyticsEvents;

private:
    Files& pFiles;
    std::function<void(const std::optional<std::string>&)> pOnPhoto;
    std::function<void(std::optional<RemoteValues>)> pOnConfig;
};

}  // namespace frostfin::platform
