/*
 * Throws the round's target and two other pictures up from below the screen and lets the finger
 * slash them. nextIteration picks the target, then giveNextPieceGroup throws it and arms
 * `pThrowTimer` to throw again. Touches are recorded in `pEndPoints` and drawn as fading lines,
 * and a touch on a picture goes to cut, which takes its angle from those same points. A wrong cut
 * leads to another throw for the same target, a right one to goodAnswer and the coins.
 */
#include "core/booksystem/sceneitems/games/language/chooseimageasaninja.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/language/chooseimage.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/wallet/wallet.h"
#include "engine/input/input.h"

namespace frostfin::language {
namespace {

// The answer travels only in the start event, under the name that both choice games share.
const ItemRegistration<chooseimageasaninja> registration("language.chooseimageasaninja");

constexpr char kSpeechFolder[] = "books/common/speech/";
constexpr Size kStatementBg{554, 140};
// The statement stands just under the bars at the top of the screen, and the things fly no higher than its lower
// edge, whatever the screen's shape.
constexpr double kStatementBelowTop = 180, kHighestBelowTop = kStatementBelowTop + 80;
constexpr double kMiddleX = 666, kFirstColumn = 300, kColumnPitch = 400;
constexpr double kSlashWidth = 15, kSoundStep = 20, kHalfAside = 200, kHalfFall = 800;
// A throw is over before the next one comes: 1300 ms of waiting, 1500 ms up and 1500 ms down make
// 4300 ms, less than kRethrow. kAcross has to stay twice kRise, or the way across and the arc
// would end at different times.
constexpr Millis kRethrow = 5000ms, kLaunch = 1300ms, kAcross = 3000ms, kRise = 1500ms;
constexpr Millis kHintStart = 1900ms, kHintShown = 800ms, kSoundLockout = 100ms, kSlashFade = 250ms;
// The halves rise for 300 ms and drop for 500 ms, together the 800 ms of their way aside. The end
// of the way aside removes them, so a longer drop would be cut short.
constexpr Millis kHalfAsideTime = 800ms, kHalfRise = 300ms, kHalfDrop = 500ms;
constexpr Millis kWrongWait = 1500ms, kWrongPause = 500ms, kRightPause = 2000ms;
constexpr int kPictures = 3;

}  // namespace

// Only the two ends of the slash count. A line that starts lower on the screen than it ends is
// turned by 180: from (0, 0) to (10, 10) atan2(-10, -10) gives -135, and from (10, 10) to (0, 0)
// it gives 45, which becomes 225, the same rotation.
double cutAngle(const std::vector<Point>& newestFirst) {
    if (newestFirst.size() < 2) return 45;
    const Point newest = newestFirst.front(), oldest = newestFirst.back();
    const Point along = oldest - newest;
    const double angle = toDegrees(std::atan2(along.y, along.x));
    return oldest.y > newest.y ? angle + 180 : angle;
}

chooseimageasaninja::chooseimageasaninja() : gameabstract("language.chooseimage") {}

Ref<Group> chooseimageasaninja::build(const ItemSource& source) {
    beforeBuild(source);
    pLanguage = voiceLanguageFor(pItemXML, gConfig->getLanguage());

    pStatementBg = newPicture("chooseobject/statementbg.png", kStatementBg);
    pStatementBg->x = kMiddleX;
    fromDeviceTop(pStatementBg, kStatementBelowTop);
    pText = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("textstyle"));
    pText->pDisplayGroup->setPosition(pStatementBg->position());
    pText->changeText("");
    onTap(pText->pDisplayGroup, [this] {
        if (pTarget) playAudio(*pTarget);
    });

    const std::vector<XmlNode> objects = requiredList("objects", "item");
    if (objects.size() < 2) throw XmlError(pGameModule + " needs two objects or more");
    // A missing name fails here, while the game is built, instead of showing up as an empty
    // statement in the middle of a game.
    for (const XmlNode& object : objects)
        if (!_->getTranslationFromXML(object.required("text"), pLanguage))
            throw XmlError(object.requiredAttribute("image") + " has no name to show");
    pObjectsXML = Cycle<XmlNode>(objects);

    // The slash is drawn wherever the finger goes, over the pictures too, which let their touches through.
    binder().listen(input().touches, [this](const Touch& touch) {
        drawSlashLine(touch);
        return false;
    });
    // The path is empty until showHint knows the flight of the target.
    pInstructions = make<instructions::cut>(pGameGroup, instructions::DragPath{{0, 0}, {0, 0}, 300ms});
    return pDisplayGroup;
}

// Lines of an earlier game may still be fading, its last slash may still be recorded and its sound
// lockout may still be on.
void chooseimageasaninja::customStartGame() {
    for (Ref<Line>& line : pSlashLines) discard(line);
    pSlashLines.clear();
    pEndPoints.clear();
    pSlashSoundEnabled = true;
}

void chooseimageasaninja::nextIteration() {
    beforeNextIteration();
    while (!pObjects.empty()) destroyObject(pObjects.front().picture);
    pTarget = pObjectsXML.next();
    pText->changeText(_->getTranslationFromXML(pTarget->required("text"), pLanguage).value_or(""));
    pText->pDisplayGroup->toFront();
    giveNextPieceGroup();
}

void chooseimageasaninja::giveNextPieceGroup() {
    while (!pObjects.empty()) destroyObject(pObjects.front().picture);
    std::vector<XmlNode> others;
    // Objects are compared by image, so that no other picture of the throw looks like the target.
    for (const XmlNode& object : pObjectsXML.items())
        if (object.requiredAttribute("image") != pTarget->requiredAttribute("image")) others.push_back(object);
    if (others.empty()) others.push_back(*pTarget);

    const std::vector<int> columns = unsortedTable(kPictures);
    for (int i = 1; i <= kPictures; ++i) {
        // The others are drawn independently, so both can be the same picture; with only two
        // objects they are.
        const XmlNode element = i == 1 ? *pTarget : others[rng().between(0, static_cast<int>(others.size()) - 1)];
        const Ref<Image> picture = newPicture(element.requiredAttribute("image"),
                                              {element.requiredNumber("width"), element.requiredNumber("height")});
        // In the first round the target starts in the left column, at x = 300. Later the three
        // pictures are shuffled over x = 300, 700 and 1100.
        const int column = pIteration == 1 ? i : columns[i - 1];
        // Out of sight below the screen until it is thrown.
        picture->setPosition({kFirstColumn + kColumnPitch * (column - 1), launchHeight(picture)});
        picture->isVisible = false;
        // The target goes in first, and cut relies on that: it knows the target by its place in
        // the list.
        pObjects.push_back({element, picture});
        onTouch(picture, [this, picture](const Touch& touch) { return onTouchObject(touch, picture); });
        fly(picture, i == 1);
    }
    pThrowTimer.cancel();
    // Cancelling above and sharing one handle keep a single chain of throws, even when a new round
    // or a wrong cut brings a throw early.
    pThrowTimer = after(kRethrow, [this] { giveNextPieceGroup(); });
    playAudio(*pTarget);
    if (pInstructions) pInstructions->toFront();
}

double chooseimageasaninja::launchHeight(const Ref<Image>& picture) {
    return visibleCanvas().bottom + picture->size.height / 2 + 10;
}

// Two tweens with the same delay make the arc: one across for the whole flight, one up that slows
// down and hands over to a fall that speeds up. Pictures left of the middle go right, the others
// left: with 250 across, one from x = 300 ends at 550 and one from 1100 at 850.
void chooseimageasaninja::fly(const Ref<Image>& picture, bool isTarget) {
    const double x = picture->x, launch = picture->y;
    const double highest = visibleCanvas().top + kHighestBelowTop + picture->size.height / 2;
    // y grows downwards, so max keeps the apex from going too high: a launch at 900 with a climb
    // of 700 would reach 200, but with `highest` at 360 it stops there.
    const double across = rng().between(100, 400), apex = std::max(launch - rng().between(600, 800), highest);
    tween(picture, {.x = x < kMiddleX ? x + across : x - across,
                    .time = kAcross,
                    .delay = kLaunch,
                    .onStart = [this, picture, isTarget] {
                        picture->isVisible = true;
                        if (isTarget) playSound("throw");
                    }});
    tween(
        picture,
        {.y = apex, .time = kRise, .delay = kLaunch, .easing = easing::outQuad, .onComplete = [this, picture, launch] {
             tween(picture, {.y = launch, .time = kRise, .easing = easing::inQuad});
         }});
    if (isTarget && pIteration == 1 && pInstructions) showHint(picture->position(), across, apex);
}

// Until the first right cut, the finger slashes along the target's way at every throw of the first round.
void chooseimageasaninja::showHint(Point start, double across, double apex) {
    // The target is halfway across when it reaches its apex, so the slash passes that point: from
    // x = 300 with 200 across the middle is 400, and the finger goes from 250 to 500.
    const double middle = start.x + (start.x < kMiddleX ? across : -across) / 2;
    pInstructions.as<instructions::drag>()->changePositions(Point{middle - 150, apex + 70}, Point{middle + 100, apex});
    pInstructionsTimer.cancel();
    // The hint shows from 1900 to 2700 ms, just before the apex at 2800 ms. The handle holds first
    // the start and then the hiding, so one cancel stops whichever is pending.
    pInstructionsTimer = after(kHintStart, [this] {
        if (!pInstructions) return;
        pInstructions->toFront();
        pInstructions->startAnimation();
        pInstructionsTimer = after(kHintShown, [this] {
            if (pInstructions) pInstructions->hide();
        });
    });
}

bool chooseimageasaninja::onTouchObject(const Touch&, const Ref<Image>& picture) {
    cut(picture);
    return false;  // the slash goes on being drawn over it
}

void chooseimageasaninja::drawSlashLine(const Touch& touch) {
    const Point point = pGameGroup->contentToLocal(touch.position);
    // The finger must have gone more than 20 units since the last point, and a sound locks out the
    // next for 100 ms; otherwise a quick slash would start one at every move.
    if (!pEndPoints.empty() && distance(point, pEndPoints.front()) > kSoundStep && pSlashSoundEnabled) {
        playSound("slash" + std::to_string(rng().between(1, 3)));
        pSlashSoundEnabled = false;
        after(kSoundLockout, [this] { pSlashSoundEnabled = true; });
    }
    pEndPoints.insert(pEndPoints.begin(), point);
    if (pEndPoints.size() > kSlashPoints) pEndPoints.pop_back();

    // The new point is joined to each recorded point, itself included, so one touch adds up to
    // five overlapping lines.
    for (const Point& from : pEndPoints) {
        const Ref<Line> line = newLine(pGameGroup, from, point);
        line->strokeWidth = kSlashWidth;
        pSlashLines.push_back(line);
        tween(line, {.alpha = 0, .time = kSlashFade});
        tweenNumber(line, {[line] { return line->strokeWidth; }, [line](double width) { line->strokeWidth = width; }},
                    {.time = kSlashFade, .onComplete = [this, line] {
                         std::erase(pSlashLines, line);
                         line->removeSelf();
                     }});
    }
    // Without this the next slash would be joined to the end of this one.
    if (touch.phase == TouchPhase::ended) pEndPoints.clear();
}

void chooseimageasaninja::cut(const Ref<Image>& picture) {
    // A picture that is no longer in the list has been cut or replaced already, and its touch is
    // ignored.
    const auto flying = std::ranges::find(pObjects, picture, &Flying::picture);
    if (flying == pObjects.end()) return;
    const bool isTarget = flying == pObjects.begin();
    const std::string file = flying->element.requiredAttribute("image");
    closeInput();
    // A throw falling due now would bring in new pictures while the answer is still being shown.
    pThrowTimer.cancel();
    const double angle = cutAngle(pEndPoints);
    for (const double side : {-1.0, 1.0}) {
        const Ref<Image> half = newPicture(file, picture->size);
        half->setPosition(picture->position());
        half->mask = loadMask(pResourcePath + "chooseobject/cuttingmask.png");
        // Both halves use the same mask, turned half a circle from each other, to show opposite
        // sides of the cut.
        if (half->mask) half->mask->rotation = side < 0 ? angle : angle + 180;
        tween(half,
              {.x = half->x + side * kHalfAside, .time = kHalfAsideTime, .onComplete = [half] { half->removeSelf(); }});
        const double fallTo = picture->y + kHalfFall;
        tween(half, {.y = half->y - rng().between(150, 200),
                     .time = kHalfRise,
                     .easing = easing::outQuad,
                     .onComplete = [this, half, fallTo] {
                         tween(half, {.y = fallTo, .time = kHalfDrop, .easing = easing::inQuad});
                     }});
    }

    // The place is read before the picture is removed, because the coins start from it.
    const Point where = pGameGroup->localToContent(picture->position());
    destroyObject(picture);
    if (!isTarget) {
        playSound("gamewrong");
        after(kWrongWait, [this] {
            badAnswer(
                [this] {
                    // Input opens first, since playAudio stays silent while it is closed and the
                    // new throw would go unspoken.
                    openInput();
                    giveNextPieceGroup();
                },
                kWrongPause);
        });
        return;
    }
    pInstructionsTimer.cancel();
    destroyInstructions();
    goodAnswer(kRightPause, true);
    gWallet->addCoins(kCoinsPerAnswer, where, {.oneIconPerCoin = true});
}

void chooseimageasaninja::destroyObject(const Ref<Image>& picture) {
    std::erase_if(pObjects, [&](const Flying& flying) { return flying.picture == picture; });
    cancelTweens(picture);
    picture->removeSelf();
}

void chooseimageasaninja::playAudio(const XmlNode& object) const {
    const auto file = object.attribute("audiofile");
    if (!file || !isInputOpen()) return;
    gSoundManager->stopVoiceOff();
    gSoundManager->directPlayVoiceOff(*file, kSpeechFolder, true, pLanguage);
}

void chooseimageasaninja::destroy() {
    pInstructionsTimer.cancel();
    for (Ref<Line>& line : pSlashLines) discard(line);
    pSlashLines.clear();
    afterDestroy();
}

}  // namespace frostfin::language
