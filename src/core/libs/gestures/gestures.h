// Recognises sideways swipes, and on which side of an object a finger rests, among the touches that no object took.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/display/displayobject.h"

namespace frostfin {

class gestures : Owner {
public:
    enum class Direction { left, leftUp, leftDown, right, rightUp, rightDown };
    using Listener = std::function<void(Direction)>;
    struct Subscription {
        Ref<DisplayObject> object;
        Listener listener;
    };

    gestures();

    /// "swipe" is heard once a swipe. "touch" is heard every frame in which a finger is left or right of the object.
    void addEventListener(const std::string& event, Ref<DisplayObject> object, Listener listener);
    std::vector<Subscription> getSubscribersFor(const std::string& event) const;
    std::size_t getSubscribersCountFor(const std::string& event) const { return getSubscribersFor(event).size(); }

private:
    void track(const Touch& touch);
    void reportSwipe(Point travel) const;
    void reportSides() const;

    std::map<std::string, std::vector<Subscription>> subscribers;
    Point touchStart, touchCurrent;
    Millis touchStartTime{};
    bool isTouchingScreen = false;
};

}  // namespace frostfin
