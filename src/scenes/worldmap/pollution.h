// What makes the world look sick: a layer of dirt over each continent, and a red glow over them all.
#pragma once

#include <map>

#include "engine/display/displayobject.h"

namespace frostfin {

class Pollution {
public:
    /// All of it starts hidden.
    explicit Pollution(const Ref<Group>& map);

    void show(const std::string& continent);
    void fadeIn(const std::string& continent);
    void cleanUp(const std::string& continent);

    const Ref<DisplayObject> pTint;
    std::map<std::string, Ref<Group>> pLayers;  // by continent
};

}  // namespace frostfin
