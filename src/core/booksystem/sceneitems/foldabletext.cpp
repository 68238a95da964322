/*
 * Builds a pair of icons and a text panel, and folds or unfolds the panel by scaling it. The
 * visible icon tells the state, and pAnimating blocks a new move until the running one is over.
 * Unfolding ends by starting the speech; folding stops it at once. createParagraph() serves both
 * the first build and a rebuild.
 */
#include "core/booksystem/sceneitems/foldabletext.h"

#include <fmt/format.h>

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/itemattributes.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/tablehelper.h"

namespace frostfin {
namespace {

const ItemRegistration<foldabletext> registration("foldabletext");

constexpr Millis kFoldTime = 300ms;
constexpr Size kPanelSize{961, 195};
constexpr double kTextLift = 20;

std::string wordsOf(const XmlNode& paragraph) {
    // "one{linebreak}two" becomes two lines.
    const auto lines = explode(_->getTranslationFromXML(paragraph).value_or(""), "{linebreak}");
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

Ref<Group> foldabletext::build(const ItemSource& source) {
    baseClassBuild(source);
    createParagraph();
    listenFor([this] { toggleText(); }, [this] { hide(); });
    playAudio();
    return pDisplayGroup;
}

void foldabletext::rebuild() {
    // The group itself stays, and what build() set up with listenFor() is not set up a second
    // time.
    pDisplayGroup->removeChildren();
    createParagraph();
    playAudio();
}

void foldabletext::createParagraph() {
    createIcons("foldedicon", "unfoldedicon");
    pFoldableGroup = newGroup(pDisplayGroup);
    pFoldableGroup->anchorChildren = true;
    pFoldableGroup->setAnchor(1, 0.5);
    // Created after the icons, the panel would otherwise cover them.
    pFoldableGroup->toBack();
    if (const auto paragraph = pItemXML.child("paragraph")) fillPanel(*paragraph);
    // A custompath has to end with a slash: "a/" leads to "a/speech/".
    if (const auto speech = pItemXML.child("speech"))
        loadSpeech(*speech, speech->attribute("custompath").value_or(gBookManager->pResourcesPath) + "speech/");
}

void foldabletext::fillPanel(const XmlNode& paragraph) {
    const double padding = paragraph.number("padding").value_or(20);
    newAutoSizedImage(pFoldableGroup, pResourcePath + "foldabletextbg.png", kPanelSize, {}, pBasePath);
    // The padding is taken off on both sides: a width of 300 with 20 leaves 260 for the text.
    pText =
        newText(pFoldableGroup, textStyleOf(paragraph, {.text = wordsOf(paragraph),
                                                        .width = paragraph.number("width").value_or(300) - 2 * padding,
                                                        .font = "Arial",
                                                        .fontSize = 12,
                                                        .color = kTransparent}));
    pText->setAnchor(0, 0);
    // Centres the text on the group's origin, then lifts it: a text of 200 by 80 starts at -100,
    // -60.
    pText->setPosition({-pText->width() / 2, -pText->height() / 2 - kTextLift});

    pFoldableGroup->setPosition(
        {paragraph.number("textoffsetx").value_or(padding), paragraph.number("textoffsety").value_or(padding)});
    pFoldableGroup->setScale(0.0001);
}

void foldabletext::toggleText() {
    pIdleIcon->isVisible ? show() : hide();
}

void foldabletext::show(Millis delay) {
    if (pAnimating.isActive()) return;
    pFoldableGroup->isVisible = true;
    // The icon changes at once, even when a delay holds back the panel.
    showActiveIcon(true);
    pAnimating = tween(pFoldableGroup,
                       {.scale = 1, .time = kFoldTime, .delay = delay, .easing = easing::outQuad, .onComplete = [this] {
                            playAudio();
                        }});
}

void foldabletext::hide() {
    if (pAnimating.isActive()) return;
    showActiveIcon(false);
    gSoundManager->stopVoiceOff();
    pAnimating =
        tween(pFoldableGroup, {.scale = 0.00001, .time = kFoldTime, .easing = easing::inQuad, .onComplete = [this] {
                                   // Hidden only once it has shrunk, or the folding would not be
                                   // seen.
                                   pFoldableGroup->isVisible = false;
                               }});
}

void foldabletext::playAudio() {
    if (pSpeech) gSoundManager->playVoiceOff(*pSpeech);
}

void foldabletext::changeText(const std::string& text) {
    if (pText) pText->setText(text);
}

}  // namespace frostfin
