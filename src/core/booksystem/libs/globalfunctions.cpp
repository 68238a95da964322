#include "core/booksystem/libs/globalfunctions.h"

#include <charconv>

#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace frostfin {
namespace {

constexpr double kFullComponent = 255;

double hexComponent(std::string_view digits, std::size_t index) {
    const std::string_view pair = digits.substr(std::min(2 * index, digits.size()), 2);
    unsigned value = 0;
    std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    return value / kFullComponent;
}

bool isWithin(double value, double low, double high) {
    return low <= value && value <= high;
}

bool failWith(const char* message) {
    writeLog(message);
    return false;
}

}  // namespace

std::string getCurrentSceneName() {
    return scenes().overlayName().value_or(scenes().currentName().value_or(""));
}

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

std::string rgb2hex(Color color) {
    const auto byte = [](double component) { return std::lround(std::clamp(component, 0.0, 1.0) * kFullComponent); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Handle transitionColor(const Ref<DisplayObject>& object, Color& color, Color from, Color to, Millis time,
                       Easing curve) {
    color = from;
    const auto mix = [&color, from, to](double share) { color = from.mixedWith(to, share); };
    return object->tweenNumber(object, {.get = [] { return 0.0; }, .set = mix, .to = 1},
                               {.time = time, .easing = curve});
}

// Not Rect::touches: large insets turn b's box inside out, and it then counts by its left and top edges alone.
bool objectsOverlap(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b, double insetX, double insetY) {
    if (!a || !b) return false;
    const Rect one = a->contentBounds(), other = b->contentBounds().inset(insetX, insetY);
    return (isWithin(other.left, one.left, one.right) || isWithin(one.left, other.left, other.right)) &&
           (isWithin(other.top, one.top, one.bottom) || isWithin(one.top, other.top, other.bottom));
}

bool isPointInside(Point point, const Ref<DisplayObject>& object) {
    const Rect box = object->contentBounds();
    return point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom;
}

bool fileExists(const std::string& name, Directory directory) {
    return files().exists(name, directory);
}

bool copyFile(const std::string& source, Directory sourceDirectory, const std::string& target,
              Directory targetDirectory) {
    if (!fileExists(source, sourceDirectory)) return false;
    if (targetDirectory == Directory::resource || !files().pathFor(target, targetDirectory))
        return failWith("writeFileName open error!");
    const auto bytes = files().read(source, sourceDirectory);
    if (!bytes) return failWith("read error!");
    return files().write(target, *bytes, targetDirectory) || failWith("write error!");
}

std::string formatNumber(long long number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, '.');
    return text;
}

void playMainMusic(const std::string& id, int loops) {
    constexpr double kContinuedMusicVolume = 0.8;  // a music that starts anew sets its own
    audio().setVolume(soundmanager::pMusicChannel, kContinuedMusicVolume);
    gSoundManager->playMusic(id, loops);
}

void pauseMainMusic() {
    gSoundManager->pauseMusic();
}

void resumeMainMusic() {
    gSoundManager->resumeMusic();
}

void stopMainMusic() {
    gSoundManager->stopMusic();
}

void playEndGameMusic() {
    audio().play(gSoundHandlers.endgame, {.channel = soundmanager::pAmbienceChannel, .loops = 1});
}

}  // namespace frostfin
