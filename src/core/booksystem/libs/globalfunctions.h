// Small functions that screens and games use throughout: images from XML, colours, overlap tests and the way
// into a screen's music.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "engine/display/image.h"

namespace frostfin {

/// The file is the element's text; it is placed by @left and @top, then by its @fromdevice… margins.
Ref<Image> newImageFromXML(const XmlNode& element, const std::string& resourcePath, const Ref<Group>& parent);

/// Removes the objects from the screen, last first, and empties the list.
template <class T>
void resetDisplayObjectsTable(std::vector<Ref<T>>& objects) {
    for (auto taken = std::exchange(objects, {}); !taken.empty(); taken.pop_back()) discard(taken.back());
}

/// From "#RRGGBB". An absent colour is transparent black; a pair of digits that cannot be read is 0.
Color hex2rgb(const std::optional<std::string>& hex);

/// On screen, with b shrunk by the insets on every side. Boxes that only touch overlap; an empty handle never does.
bool objectsOverlap(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b, double insetX = 0, double insetY = 0);
/// On screen. A point on an edge is outside.
bool isPointInside(Point point, const Ref<DisplayObject>& object);

/// Starts the music, or lets it play on, a little softer, if it already plays.
void playMainMusic(const std::string& id, int loops = kForever);

}  // namespace frostfin
