// Small functions that screens and games use throughout: images from XML, colours, overlap tests, files
// and the music shortcuts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "engine/display/image.h"

namespace frostfin {

/// The overlay's name while one is shown, else the scene's; "" before the first scene.
std::string getCurrentSceneName();

/// The file is the element's text; it is placed by @left and @top, then by its @fromdevice… margins.
Ref<Image> newImageFromXML(const XmlNode& element, const std::string& resourcePath, const Ref<Group>& parent);

/// Removes the objects from the screen, last first, and empties the list.
template <class T>
void resetDisplayObjectsTable(std::vector<Ref<T>>& objects) {
    for (auto taken = std::exchange(objects, {}); !taken.empty(); taken.pop_back()) discard(taken.back());
}

/// From "#RRGGBB". An absent colour is transparent black; a pair of digits that cannot be read is 0.
Color hex2rgb(const std::optional<std::string>& hex);
std::string rgb2hex(Color color);
/// Fades a colour that belongs to `object`, such as a shape's fill or an image's tint.
Handle transitionColor(const Ref<DisplayObject>& object, Color& color, Color from, Color to, Millis time = 300ms,
                       Easing curve = easing::linear);

/// On screen, with b shrunk by the insets on every side. Boxes that only touch overlap; an empty handle never does.
bool objectsOverlap(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b, double insetX = 0, double insetY = 0);
/// On screen. A point on an edge is outside.
bool isPointInside(Point point, const Ref<DisplayObject>& object);

bool fileExists(const std::string& name, Directory directory = Directory::resource);
bool copyFile(const std::string& source, Directory sourceDirectory, const std::string& target,
              Directory targetDirectory);

/// 1234567 becomes "1.234.567".
std::string formatNumber(long long number);

/// The key itself when the map lacks it, else the key followed by the smallest number that makes it free.
template <class Map>
std::string getValidKey(const Map& map, const std::string& key) {
    std::string free = key;
    for (int number = 1; map.contains(free); ++number) free = key + std::to_string(number);
    return free;
}

void playMainMusic(const std::string& id, int loops = kForever);
void pauseMainMusic();
void resumeMainMusic();
void stopMainMusic();
void playEndGameMusic();

}  // namespace frostfin
