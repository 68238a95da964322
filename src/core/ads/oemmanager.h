// The ad gate of an edition without ads: every step goes ahead at once.
#pragma once

#include "core/ads/adgate.h"

namespace frostfin {

class oemmanager : public AdGate {
public:
    void init() { logLine("[OEM ADS MANAGER] - INIT"); }
    void show(const std::string&, const std::string&, Continuation continuation, std::optional<int> = {}) override {
        if (continuation) continuation();
    }
    void hide() {}
};

}  // namespace frostfin
