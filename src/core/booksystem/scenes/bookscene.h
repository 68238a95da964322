// The screen that shows one scene of a book: its pages, sounds and layers, the actions that bring them to life,
// and the parallax with which the layers follow the device's tilt and slide from page to page.
#pragma once

#include <deque>

#include "core/booksystem/pagesmanager.h"
#include "core/booksystem/scenelayer.h"

namespace frostfin {

class bookscene : public Scene {
public:
    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;
    void destroy() override;

    /// Lets a swipe turn the pages. No book asks for it yet.
    void attachSwipe();
    /// Slides to the next page with a positive speed (units a second), else to the previous one.
    /// Beyond the first or last page it opens the neighbouring scene, if `changesScene` says so.
    void changePage(double speed, bool changesScene = false);
    void moveScene(double distance);

    actionsmanager& getActionsManager() { return pActionsManager; }
    pagesmanager& getPagesManager() { return pPagesManager; }
    /// Back to front.
    const std::deque<scenelayer>& layers() const { return pLayers; }

    std::string pId;
    Ref<Group> pDisplayGroup;

private:
    /// A page change, which brakes evenly so as to stop at the new page.
    struct Slide {
        double from, to, speed, deceleration;
        Millis start;
    };
    struct Swipe {
        double fingerX, lastFrameX;
        std::deque<double> steps;  // the latest, one a frame
    };

    void buildScene(const XmlNode& element);
    void buildLayer(const XmlNode& element);
    void raiseStartEvents();
    void stopListening();

    void onAccelerometer(const Tilt& tilt);
    void onEnterFrame();
    bool onTouchScene(const Touch& touch);
    void endSwipe();
    double followFinger();
    double advanceSlide();
    double coast();

    actionsmanager pActionsManager;
    pagesmanager pPagesManager;
    std::deque<scenelayer> pLayers;

    bool pFollowsTilt = false;
    double pPadding = 0;
    Point pTiltOffsets;

    double pScroll = 0;
    double pCoastSpeed = 0;  // units a frame, after a swipe in free movement
    std::optional<Slide> pSlide;
    std::optional<Swipe> pSwipe;
    Handle pSwipeListener;
    Owner pWhileShown;
};

}  // namespace frostfin
