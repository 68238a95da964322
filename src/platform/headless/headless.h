// A whole platform with no display, sound card or network, for tests and the driver.
// Each part records what the app asked of it and answers as the test says.
#pragma once

#include "platform/headless/headlesshttp.h"
#include "platform/headless/headlessservices.h"
#include "platform/headless/headlesssound.h"
#include "platform/headless/headlesswindow.h"
#include "platform/platform.h"

namespace frostfin::platform {

class Headless {
public:
    Headless(PixelSize size, Files::Roots roots) : window(size), files(std::move(roots)), services(files) {}

    Platform platform() { return {window, sound, files, http, services, device}; }

    HeadlessWindow window;
    HeadlessSound sound;
    Files files;
    HeadlessHttp http;
    HeadlessServices services;
    Device device;
};

}  // namespace frostfin::platform
