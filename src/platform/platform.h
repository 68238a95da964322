// Everything that a device gives the engine, in one place. desktop/ and headless/ each fill one.
#pragma once

#include "platform/device.h"
#include "platform/files.h"
#include "platform/window.h"

namespace frostfin::platform {

class Http;
class SoundOutput;

struct Platform {
    Window& window;
    SoundOutput& sound;
    Files& files;
    Http& http;
    Services& services;
    Device& device;
};

}  // namespace frostfin::platform
