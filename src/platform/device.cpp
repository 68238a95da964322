/*
 * Supplies the answers of a platform that has none of these services. The yes-or-no calls return
 * false, analytics events are dropped, and the two calls with a callback run it before they
 * return, with false or an empty optional.
 */
#include "platform/device.h"

namespace frostfin::platform {

bool Services::openUrl(const std::string&) {
    return false;
}

bool Services::hasPhotoSource(PhotoSource) const {
    return false;
}

void Services::pickPhoto(PhotoSource, const std::string&, Directory, std::function<void(bool)> done) {
    done(false);
}

bool Services::saveToPhotoLibrary(const std::string&, Directory) {
    return false;
}

bool Services::showMailForm(const Mail&) {
    return false;
}

bool Services::showRating(const std::string&) {
    return false;
}

bool Services::startAnalytics() {
    return false;
}

void Services::logAnalytics(const std::string&, const std::map<std::string, std::string>&) {}

void Services::fetchRemoteConfig(std::function<void(std::optional<RemoteValues>)> done) {
    done(std::nullopt);
}

}  // namespace frostfin::platform
