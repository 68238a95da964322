/*
 * Records what the app asks for and answers from the flags in `available`. Photo picks and remote
 * fetches keep their callback instead, which the test later runs through answerPhoto or
 * answerRemoteConfig.
 */
#include "platform/headless/headlessservices.h"

namespace frostfin::platform {

bool HeadlessServices::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return available.browser;
}

bool HeadlessServices::hasPhotoSource(PhotoSource source) const {
    return source == PhotoSource::camera ? available.camera : available.photoLibrary;
}

void HeadlessServices::pickPhoto(PhotoSource source, const std::string& file, Directory directory,
                                 std::function<void(bool)> done) {
    if (!hasPhotoSource(source)) return done(false);
    // Captures copies of the name and the callback, as the caller's references may be gone when
    // the test answers. Without bytes nothing is written and the callback gets false.
    pOnPhoto = [=, this](const std::optional<std::string>& bytes) {
        done(bytes && pFiles.write(file, *bytes, directory));
    };
}

bool HeadlessServices::saveToPhotoLibrary(const std::string& file, Directory directory) {
    savedPhotos.push_back(file);
    return available.photoLibrary && pFiles.exists(file, directory);
}

bool HeadlessServices::showMailForm(const Mail& mail) {
    mails.push_back(mail);
    return available.mail;
}

bool HeadlessServices::showRating(const std::string& storeId) {
    ratedStoreIds.push_back(storeId);
    return available.rating;
}

void HeadlessServices::logAnalytics(const std::string& name, const std::map<std::string, std::string>& parameters) {
    analyticsEvents.push_back({name, parameters});
}

void HeadlessServices::fetchRemoteConfig(std::function<void(std::optional<RemoteValues>)> done) {
    if (!available.remoteConfig) return done(std::nullopt);
    // Kept only when the service is available; otherwise the callback has already had its empty
    // answer.
    pOnConfig = std::move(done);
}

}  // namespace frostfin::platform
