// The banner of a single promoted app. No screen shows one: it is made empty, asks for nothing and shows nothing.
#pragma once

#include "engine/base/lifetime.h"

namespace frostfin {

class singleappbannermanager {
public:
    template <class Ignored>
    explicit singleappbannermanager(const Ignored&) {}
    ~singleappbannermanager() { destroy(); }

    void destroy() { pRequestHandler.cancel(); }

    Handle pRequestHandler;
};

}  // namespace frostfin
