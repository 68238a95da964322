// Facts about the device, and the services of its operating system and of outside providers.
// A desktop has few of these services and says so; tests supply their own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/files.h"

namespace frostfin::platform {

enum class Orientation { landscapeRight, landscapeLeft };

struct Device {
    std::string platformName = "Android";
    std::string model = "Tablet";
    std::string identifier;
    double widthInches = 8.5, heightInches = 5.3;
    bool isSimulator = true;
    std::string uiLanguage = "en", localeLanguage = "en", localeCountry;
    Orientation orientation = Orientation::landscapeRight;

    bool isAndroid() const { return platformName == "Android"; }
    bool isIOS() const { return platformName == "iOS"; }
};

enum class PhotoSource { camera, library };

struct Mail {
    std::string to, subject, body;
    bool isBodyHtml = false;
    std::optional<std::string> attachment;  // in the temporary directory
};

using RemoteValues = std::map<std::string, std::variant<bool, double>>;

/// Every operation here reports "not available" unless a side overrides it. Answers come on the app's thread.
class Services {
public:
    virtual ~Services() = default;

    virtual bool openUrl(const std::string& url);
    virtual bool hasPhotoSource(PhotoSource source) const;
    virtual void pickPhoto(PhotoSource source, const std::string& file, Directory directory,
                           std::function<void(bool completed)> done);
    virtual bool saveToPhotoLibrary(const std::string& file, Directory directory);
    virtual bool showMailForm(const Mail& mail);
    virtual bool showRating(const std::string& storeId);
    /// Android's "lowProfile": the bars stay dim until the system next shows them.
    virtual void dimSystemBars() {}
    virtual bool startAnalytics();
    virtual void logAnalytics(const std::string& name, const std::map<std::string, std::string>& parameters);
    virtual void fetchRemoteConfig(std::function<void(std::optional<RemoteValues>)> done);
};

}  // namespace frostfin::platform
