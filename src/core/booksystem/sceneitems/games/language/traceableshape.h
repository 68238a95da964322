// One letter, figure or outline that the child traces with a finger, checkpoint after checkpoint, as its rules
// say. The tracing game makes one at a time; with the editing flag it is instead the editor in which a developer
// taps the checkpoints of a new shape and saves them.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/tracerules.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace frostfin::language {

/// What a shape is made from: its element (@id, @width, @height), where its files lie, and the checkpoint pictures.
struct ShapeSource {
    XmlNode shape;
    std::string shapesFolder;  // under the resource path, ending in "/"
    XmlNode referencePoints;   // <progresspoint width height> and <endpoint>
    std::string resourcePath;
    Directory basePath = Directory::resource;
    bool isEditing = false;
};

class traceableshape {
public:
    static constexpr double kStrokeWidth = 50;
    static constexpr Millis kRestartPause = 1000ms;
    static constexpr Color kTraceColour{0, 0.5, 0.71}, kDoneColour{29 / 255.0, 167 / 255.0, 11 / 255.0},
        kWrongColour{0.8, 0, 0};

    enum class EventType { startpath, activatenextpoint, pathcompleted, completed, wrong, endediting };
    struct ShapeEvent {
        EventType type;
        std::optional<WrongTrace> cause;
    };

    /// Its touches and timers are bound through the game, and so answer only while the game's input is open.
    /// Throws an XmlError when the shape's file is missing or holds no checkpoint.
    traceableshape(gameabstract& game, const ShapeSource& source);
    traceableshape(const traceableshape&) = delete;
    traceableshape& operator=(const traceableshape&) = delete;
    ~traceableshape() { destroy(); }

    void init();
    void startTracing();
    /// Removes the pending restart and everything that the shape shows.
    void destroy();

    /// The shape's checkpoints, from its file, in the shape's coordinates.
    static std::vector<TracePath> readPaths(const ShapeSource& source);

    std::function<void(const ShapeEvent&)> onEvent;

    std::string pId;
    Size pSize;
    Ref<Group> pDisplayGroup;  // its origin is the shape's centre
    Ref<Shape> pBackground;    // the shape's rectangle, which hears every finger on it
    Ref<Shape> pShape;         // the same, masked: where the finger may trace, and elsewhere it is wrong
    Ref<Image> pPicture;
    std::vector<std::vector<Ref<Image>>> pPaths;             // the checkpoint pictures
    std::vector<std::vector<Ref<DisplayObject>>> pKidLines;  // what the finger drew, by path
    std::optional<TraceRules> pRules;                        // absent in the editor
    std::vector<TracePath> pEditedPaths;

private:
    void buildCheckpoints(const XmlNode& referencePoints);
    void showActivePoint();
    void hidePoints();
    void pulse(const Ref<Image>& point, double scale);
    void react(const TraceEvents& events);
    void drawPiece(Point at);
    void changeTraceColor(Color colour);
    void removePiecesAfter(std::size_t kept);
    bool onTouch(const Touch& touch);
    bool onShapeTouch(const Touch& touch);
    bool onBackgroundTouch(const Touch& touch);
    void onEditedPoint(Point at);
    void onFinishEditing();
    Point local(const Touch& touch) const { return pDisplayGroup->contentToLocal(touch.position); }

    gameabstract& pGame;
    ShapeSource pSource;
    Handle pTimer;  // the one pending restart
    std::optional<Point> pLastSample;
};

}  // namespace frostfin::language
