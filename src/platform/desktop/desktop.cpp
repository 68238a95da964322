/*
 * Completes the desktop once its members are built: a plain SoundOutput fills in for a missing
 * device, because platform() dereferences the pointer, and the device description is filled from
 * the window's sensor and the user's locale.
 */
#include "platform/desktop/desktop.h"

#include <cstdio>

#include "platform/desktop/environment.h"

namespace frostfin::platform {

Desktop::Desktop(const DesktopWindow::Options& options, Files::Roots roots)
    : pWindow(options), pFiles(std::move(roots)) {
    if (!pSound) {
        std::fputs("No sound device was found, so the app runs silent.\n", stderr);
        pSound = std::make_unique<SoundOutput>();
    }
    const Locale locale = userLocale();
    pDevice.identifier = "desktop";
    pDevice.isSimulator = !pWindow.hasAccelerometer();
    pDevice.uiLanguage = pDevice.localeLanguage = locale.language;
    pDevice.localeCountry = locale.country;
}

}  // namespace frostfin::platform
