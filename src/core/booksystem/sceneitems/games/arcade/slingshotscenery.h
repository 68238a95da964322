// The slingshot's landscape and its camera: pictures that slide by at their own depths, and the layer in which
// the game is played. The child can drag it along to look at the level; left alone, it slides back to the slingshot.
#pragma once

#include "core/libs/canvas.h"
#include "core/libs/xmlparser.h"

namespace frostfin::arcade {

class SlingshotScenery : public Group {
public:
    SlingshotScenery(XmlNode scenario, std::string resourcePath)
        : pScenario(std::move(scenario)), pResourcePath(std::move(resourcePath)) {}
    void init();

    /// Shows this x of the world at the middle of the canvas, as far as the camera can go.
    void moveScenario(double worldX);
    void moveForwardTo(double worldX) { moveScenario(std::max(worldX, pScenarioOffset)); }
    void onDragScenario(const Touch& touch);
    /// A frame of the glide after a drag, or of the way back.
    void drift();

    Ref<Group> pBulletGroup;  // in world coordinates
    double pScenarioOffset = kCanvasCentre.x, pFarthestOffset = kCanvasCentre.x;

private:
    enum class Dragging { idle, held, gliding };
    struct Item {
        Ref<DisplayObject> object;
        double startX = 0, deep = 1;
    };

    void addItem(const XmlNode& element);
    void glide();

    XmlNode pScenario;
    std::string pResourcePath;
    std::vector<Item> pScenarioItems;
    Dragging pDragging = Dragging::idle;
    double pFingerX = 0, pSpeed = 0;
    Handle pDragTimer;
};

}  // namespace frostfin::arcade
