/*
 * Turns XML elements into images and hex strings into colours, compares objects by their boxes in
 * content coordinates, and starts a screen's music. The functions keep no state of their own.
 */
#include "core/booksystem/libs/globalfunctions.h"

#include <charconv>

#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

constexpr double kFullComponent = 255;

double hexComponent(std::string_view digits, std::size_t index) {
    // The start is held to the length because substr throws beyond it. In "FF" the third pair
    // starts at 2 instead of 4 and is empty.
    const std::string_view pair = digits.substr(std::min(2 * index, digits.size()), 2);
    unsigned value = 0;
    // from_chars leaves value at 0 if the pair starts with no hex digit, and stops at the first
    // bad one: "80" gives 128, "G1" gives 0 and "1G" gives 1.
    std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    return value / kFullComponent;
}

bool isWithin(double value, double low, double high) {
    return low <= value && value <= high;
}

}  // namespace

Ref<Image> newImageFromXML(const XmlNode& element, const std::string& resourcePath, const Ref<Group>& parent) {
    const auto image = newAutoSizedImage(parent, resourcePath + element.text(), element.size(), element.position());
    if (image) applyDeviceMargins(image, element);
    return image;
}

Color hex2rgb(const std::optional<std::string>& hex) {
    if (!hex) return kTransparent;
    std::string digits = *hex;
    std::erase(digits, '#');
    return {hexComponent(digits, 0), hexComponent(digits, 1), hexComponent(digits, 2)};
}

// Not Rect::touches: large insets turn b's box inside out, and it then counts by its left and top edges alone.
bool objectsOverlap(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b, double insetX, double insetY) {
    if (!a || !b) return false;
    const Rect one = a->contentBounds(), other = b->contentBounds().inset(insetX, insetY);
    // On each axis one box must start within the other, tried both ways round. Spans 0 to 10 and
    // 10 to 20 overlap; an inset of 1 makes the second 11 to 19, and they no longer do.
    return (isWithin(other.left, one.left, one.right) || isWithin(one.left, other.left, other.right)) &&
           (isWithin(other.top, one.top, one.bottom) || isWithin(one.top, other.top, other.bottom));
}

bool isPointInside(Point point, const Ref<DisplayObject>& object) {
    const Rect box = object->contentBounds();
    return point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom;
}

void playMainMusic(const std::string& id, int loops) {
    constexpr double kContinuedMusicVolume = 0.8;  // a music that starts anew sets its own
    // The volume is set first, so that a music starting anew can still replace it with its own.
    audio().setVolume(soundmanager::pMusicChannel, kContinuedMusicVolume);
    gSoundManager->playMusic(id, loops);
}

}  // namespace frostfin
