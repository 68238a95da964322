// The one system service that a desktop has: opening an address in the user's browser or mail program.
#pragma once

#include "platform/device.h"

namespace frostfin::platform {

class DesktopServices final : public Services {
public:
    /// Only http, https and mailto: an address may come from the network, and must not open a file or a program.
    bool openUrl(const std::string& url) override;
};

}  // namespace frostfin::platform
