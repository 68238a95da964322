// The platform on a Linux desktop, standing in for an Android tablet.
#pragma once

#include <future>

#include "platform/desktop/desktopservices.h"
#include "platform/desktop/desktopwindow.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace frostfin::platform {

class Desktop {
public:
    /// Throws, with a message for the user, when no window can be opened. Without a sound device it is silent.
    Desktop(const DesktopWindow::Options& options, Files::Roots roots);

    Platform platform() { return {pWindow, *pSound, pFiles, *pHttp, pServices, pDevice}; }
    DesktopWindow& window() { return pWindow; }

private:
    // The sound device opens while the window does.
    std::future<std::unique_ptr<SoundOutput>> pOpeningSound = std::async(std::launch::async, openSoundDevice);
    DesktopWindow pWindow;
    std::unique_ptr<SoundOutput> pSound = pOpeningSound.get();
    Files pFiles;
    std::unique_ptr<Http> pHttp = makeHttpClient();
    DesktopServices pServices;
    Device pDevice;
};

}  // namespace frostfin::platform
