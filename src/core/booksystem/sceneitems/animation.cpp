/*
 * Turns an item's page data into one sprite with named sequences, and starts them by autoplay, by
 * an action or by a repeating timer. build() loads the sheets first, as a sequence has to find its
 * sheet among them. Every start goes through startAnimation(), which also records the sequence to
 * follow; spriteEvent() picks that up when the sprite reports the end.
 */
#include "core/booksystem/sceneitems/animation.h"

#include <climits>

#include "core/booksystem/actionstring.h"
#include "engine/base/random.h"
#include "engine/data/json.h"

namespace frostfin {
namespace {

const ItemRegistration<animation> registration("animation");

/// Drawn once: a whole number above the shortest, up to the longest.
Millis drawPeriod(double shortest, double longest) {
    // Equal or reversed bounds give the longest. For 2000 and 5000 the draw adds 1 to 3000; the
    // cap at INT_MAX keeps the cast to int in range.
    if (longest - shortest < 1) return Millis(longest);
    return Millis(shortest + rng().between(1, static_cast<int>(std::min<double>(longest - shortest, INT_MAX))));
}

}  // namespace

Ref<Group> animation::build(const ItemSource& source) {
    baseClassBuild(source);
    pFramesSecond = pItemXML.number("framessecond").value_or(pFramesSecond);
    for (const XmlNode& sheet : pItemXML.children("spritesheets", "spritesheet")) createImageSheet(sheet);

    std::vector<SpriteSequence> sequences;
    for (const XmlNode& sequence : pItemXML.children("sequences", "sequence"))
        sequences.push_back(createSequence(sequence));
    if (sequences.empty()) throw XmlError("an animation needs a sequence");
    pMainSprite = newSprite(pDisplayGroup, std::move(sequences));
    pMainSprite->onSprite([this](const SpriteEvent& event) { spriteEvent(event); });

    if (const auto name = pItemXML.attribute("autoplay")) startAnimation(*name);
    return pDisplayGroup;
}

void animation::createImageSheet(const XmlNode& element) {
    const auto frames = loadTable(pResourcePath + element.requiredAttribute("sheetdata") + ".json", pBasePath);
    // A sheet without frame data is skipped here; a sequence that names it throws in
    // createSequence().
    if (!frames) return;
    const auto sheet = loadImageSheet(pResourcePath + element.requiredAttribute("image"), *frames, pBasePath);
    pImageSheets[element.attribute("id").value_or("")] = sheet;
    if (!pDefaultImageSheet) pDefaultImageSheet = sheet;
}

SpriteSequence animation::createSequence(const XmlNode& element) {
    const std::string name = element.requiredAttribute("name");
    const auto sheetId = element.attribute("sheet");
    const auto sheet = sheetId ? pImageSheets[*sheetId] : pDefaultImageSheet;
    if (!sheet) throw XmlError(fmt::format("the sequence \"{}\" has no sheet", name));
    // From here on the first sequence's sheet is the default: with sheets a and b, if the first
    // sequence names b, a later one that names none gets b, not a.
    if (pSequencesName.empty()) pDefaultImageSheet = sheet;
    pSequencesName.push_back(name);

    const int count = element.requiredInteger("framecount");
    const double rate = element.number("framessecond").value_or(pFramesSecond);
    // 30 frames at 15 a second last 2000 ms. A rate of zero or less gives a time of zero instead
    // of a division by zero.
    return {.name = name,
            .sheet = sheet,
            .start = element.integer("start").value_or(1),
            .count = count,
            .time = rate > 0 ? Millis(1s) * count / rate : Millis(),
            .loopCount = element.integer("loopcount").value_or(0),
            .bounces = element.attribute("loopdirection") == "bounce"};
}

void animation::startAnimation(const std::string& name, std::optional<std::string> next) {
    if (!pMainSprite || name.empty()) return;
    pMainSprite->setSequence(name);
    pMainSprite->play();
    // Replaced at every start, even by nothing, so a follower does not start itself again at its
    // own end.
    pNextSequence = std::move(next);
}

void animation::spriteEvent(const SpriteEvent& event) {
    // A copy, as startAnimation() resets pNextSequence, the string its parameter would otherwise
    // refer to.
    if (event.phase == SpriteEvent::Phase::ended && pNextSequence) startAnimation(std::string(*pNextSequence));
}

void animation::playAnimation(const ActionRecord& action) {
    if (pMainSprite->isPlaying()) return;
    const auto start = [this, action] { startAnimation(action.text(1).value_or(""), action.text(3)); };
    if (const auto delay = action.number(2))
        after(Millis(*delay), start);
    else
        start();
}

void animation::playAnimationRandomLoop(const ActionRecord& action) {
    const auto shortest = action.number(2), longest = action.number(3);
    if (!shortest || !longest) return logLine("The random loop of \"{}\" lacks its periods", pId);
    pRandomTimer.cancel();
    // The period is drawn once for the whole loop, so its ticks are evenly spaced.
    pRandomTimer = every(drawPeriod(*shortest, *longest),
                         [this, action] { startAnimation(action.text(1).value_or(""), action.text(4)); });
}

void animation::stopAnimation() {
    if (pMainSprite) pMainSprite->pause();
}

void animation::seekToFrame(int frame) {
    pMainSprite->setFrame(frame);
}

}  // namespace frostfin
