#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"

#include <set>

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "engine/data/utf8.h"
#include "engine/skeleton/figure.h"

namespace frostfin::nature {
namespace {

const ItemRegistration<tapbodypart> registration("nature.tapbodypart");

constexpr Millis kBreath = 1400ms, kLight = 250ms, kGlow = 450ms;
constexpr double kBreathScale = 1.015, kGlowLow = 0.55;
constexpr double kSmallestPrompt = 30, kPromptLines = 2, kLineHeight = 1.4;  // of the font's size

Size sizeOf(const XmlNode& puzzle, const std::string& prefix) {
    return {puzzle.requiredNumber(prefix + "width"), puzzle.requiredNumber(prefix + "height")};
}

Point placeOf(const XmlNode& puzzle, const std::string& prefix) {
    return {puzzle.requiredNumber(prefix + "left"), puzzle.requiredNumber(prefix + "top")};
}

/// Stretches a mask over an object of the given size, whatever its pixels.
std::optional<Mask> maskOver(const std::string& file, Size size) {
    std::optional<Mask> mask = loadMask(file);
    if (!mask) return mask;
    const Size pixels = mask->texture->size();
    mask->xScale = size.width / pixels.width;
    mask->yScale = size.height / pixels.height;
    return mask;
}

}  // namespace

Ref<Group> tapbodypart::build(const ItemSource& source) {
    beforeBuild(source);
    if (const auto prompt = pItemXML.child("prompt")) pPrompt = newPicture(*prompt);
    pText = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("textstyle"));
    pText->changeText();
    pPromptSize = pText->pMultiLineText->options().fontSize;
    // The text lies on its board, and a tap on either says the part again.
    onTap(pPrompt ? Ref<DisplayObject>(pPrompt) : Ref<DisplayObject>(pText->pDisplayGroup), [this] { playAudio(); });
    std::set<std::string> animals;
    for (const XmlNode& puzzle : pItemXML.children("puzzles", "puzzle"))
        if (const auto animal = puzzle.attribute("animal"); animal && animals.insert(*animal).second)
            pAnimalsRead.push_back(readAnimalAhead(*animal));
    binder().everyFrame([this] { readOn(); });
    return pDisplayGroup;
}

void tapbodypart::readOn() {
    const auto unread = std::ranges::find_if(pAnimalsRead, [](const auto& reading) { return !reading->isDone(); });
    if (unread != pAnimalsRead.end()) (*unread)->advance();
}

void tapbodypart::nextIteration() {
    beforeNextIteration();
    if (pFigure) pFigure->removeSelf();
    const XmlNode& puzzle = currentPuzzle();

    const Size pictureSize = sizeOf(puzzle, "background");
    const Point picturePlace = placeOf(puzzle, "background");
    const Point foot{picturePlace.x, picturePlace.y + pictureSize.height / 2};
    pFigure = newGroup(pGameGroup);
    pFigure->setPosition(foot);

    pBackground = newPicture(puzzle.requiredAttribute("background"), pictureSize, pFigure);
    pBackground->setPosition(picturePlace - foot);
    // Only the animal itself is the picture: a tap on the sky around it is no answer at all.
    if (const auto shape = puzzle.attribute("backgroundmask"))
        pBackground->mask = maskOver(pResourcePath + *shape, pictureSize);
    // The animal answers as one, wherever it is tapped, but for the part asked for, which lies in it and answers
    // first.
    onTap(pFigure, [this] {
        gSoundManager->stopVoiceOff();
        badAnswer(reopenInput());
    });
    // Where the card's skeleton covers the drawing, it stands in the drawing's place and idles; the picture stays,
    // unseen, to take the taps.
    pAnimal = {};
    if (const auto animal = puzzle.attribute("animal")) {
        const Point feet = placeOf(puzzle, "animal") - foot;
        if (auto shown = newAnimal(pFigure, *animal, {.scale = puzzle.requiredNumber("animalscale"), .feet = feet})) {
            pAnimal = shown->figure;
            pAnimal->getSkeleton()->hitsOnlyWhereDrawn = true;
            pBackground->alpha = 0;
            pBackground->isHitTestable = true;
        }
    }

    // The part's hit area, then the further pieces of a part that lies on several bones.
    pTouchAreas = {newArea(puzzle, "toucharea", puzzle.requiredAttribute("toucharea"), foot)};
    for (const XmlNode& area : puzzle.children("area")) pTouchAreas.push_back(newArea(area, "", area.text(), foot));
    breathe(true);

    showPrompt(utf8::upper(_->getTranslationFromXML(puzzle.required("text")).value_or("")));
    if (pPrompt) pPrompt->toFront();
    pText->pDisplayGroup->toFront();
    pAudioFile = puzzle.attribute("audiofile");
    playAudio();
}

// The board holds two lines of the style's size: a longer name, or a word too long for a line, is set smaller
// rather than broken over a third line.
void tapbodypart::showPrompt(const std::string& words) {
    for (double size = pPromptSize;; size -= 2) {
        if (pText->pMultiLineText->options().fontSize != size) {
            pText->pItemXML.setProperty("fontsize", fmt::format("{}", size));
            pText->rebuild();
        }
        pText->changeText(words);
        if (size <= kSmallestPrompt || pText->pMultiLineText->height() <= kPromptLines * kLineHeight * size) break;
    }
}

// A piece of the part rides on its bone, so that it is where the idling animal has moved that bone.
Ref<Image> tapbodypart::newArea(const XmlNode& area, const std::string& prefix, const std::string& picture,
                                Point foot) {
    Ref<Group> holder = pFigure;
    if (const auto bone = area.attribute(prefix + "bone"); bone && pAnimal) {
        holder = pAnimal->follow(*bone);
        if (!holder) throw XmlError(fmt::format("{}: the animal has no bone {}", pGameModule, *bone));
    }
    const Size size = sizeOf(area, prefix);
    const Ref<Image> piece = newPicture(picture, size, holder);
    piece->setPosition(placeOf(area, prefix) - foot);
    piece->mask = maskOver(pResourcePath + area.requiredAttribute("mask"), size);
    if (!piece->mask) throw XmlError(fmt::format("{} needs the mask {}", pGameModule, area.requiredAttribute("mask")));
    piece->alpha = 0;
    piece->isHitTestable = true;
    onTap(piece, [this] { onTapPart(); });
    return piece;
}

void tapbodypart::onTapPart() {
    gSoundManager->stopVoiceOff();
    goodAnswer();
    playSound("sparkle");
    // The part lights up where it is drawn, and glows until the next animal comes.
    Point middle{};
    std::size_t corners = 0;
    for (const Ref<Image>& piece : pTouchAreas) {
        tween(piece, {.alpha = 1, .time = kLight, .onComplete = [this, piece] {
                          tween(piece, {.alpha = kGlowLow, .time = kGlow, .iterations = kForever, .onRepeat = [piece] {
                                            piece->alpha = 1;
                                        }});
                      }});
        for (const Point& point : piece->outline()) {
            const Point seen = piece->localToContent(point);
            middle = {middle.x + seen.x, middle.y + seen.y};
            ++corners;
        }
    }
    // The stars rise from the middle of the part as it is drawn now, not from the middle of its picture.
    const double count = static_cast<double>(std::max<std::size_t>(corners, 1));
    starBurst(pGameGroup, pGameGroup->contentToLocal({middle.x / count, middle.y / count}));
}

// The animal breathes slowly, from its feet, and its parts with it.
void tapbodypart::breathe(bool in) {
    tween(pFigure,
          {.yScale = in ? kBreathScale : 1.0, .time = kBreath, .easing = easing::inOutQuad, .onComplete = [this, in] {
               breathe(!in);
           }});
}

void tapbodypart::playAudio() const {
    if (!isInputOpen() || !pAudioFile) return;
    gSoundManager->stopVoiceOff();
    gSoundManager->directPlayVoiceOff(*pAudioFile, pResourcePath + kSpeechFolder);
}

}  // namespace frostfin::nature
