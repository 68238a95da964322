/*
 * Runs rounds in which one of three taps carries the result of a drawn operation. build lays out
 * the statement, the pipes and a hidden puddle once; nextIteration then refills the texts and
 * shuts the taps. A tap closes input and starts a chain of callbacks: it turns, the pipes shake,
 * and pSolutionId decides between the shower and shutting it again. The number texts, the tap
 * pictures and the offered numbers share one index.
 */
#include "core/booksystem/sceneitems/games/maths/plumberaddition.h"

#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<plumberaddition> registration("maths.plumberaddition");

const std::string kFolder = "plumberaddition/";
constexpr int kMaximum = 15, kCoins = 15;

constexpr double kStatementMargin = 85, kPlumbingMiddle = 486;
constexpr Point kOptions[] = {{-486, -171}, {-320, -7}, {-150, 169}};
constexpr Point kOptionToTap{145, 0}, kSpout{560, -50};

constexpr double kTapOpen = 180, kTapShut = 0;
constexpr int kShakes = 60;
constexpr Millis kTurnTime = 300ms, kShowerTime = 2000ms, kPuddleDelay = 400ms;

Ref<AdvancedTextObject> newNumberText(const Ref<Group>& parent, Point at, double width) {
    return newAdvancedText(parent,
                           {.text = " ",
                            .x = at.x,
                            .y = at.y,
                            .width = width,
                            .font = "Lobster1.4",
                            .fontSize = 70,
                            .align = Align::center},
                           {.shadow = TextShadow{.angle = 45, .distance = 4}});
}

}  // namespace

Ref<Group> plumberaddition::build(const ItemSource& source) {
    beforeBuild(source);
    // The puddle, and later the coins, are placed by the character's position.
    if (!pCharacter) throw XmlError("the plumber needs a character to shower");
    buildStatement();
    buildPlumbing();

    pPuddle = newPart(pGameGroup, "puddle.png", {325, 110}, pCharacter->position());
    pPuddle->alpha = 0;
    pPuddle->toBack();
    // Made on pPlumbing, so that a tap's own position can be handed to it unchanged.
    pInstructions = make<instructions::tap>(pPlumbing);
    return pDisplayGroup;
}

Ref<Image> plumberaddition::newPart(const Ref<Group>& parent, const std::string& name, Size size, Point position) {
    return newAutoSizedImage(parent, pResourcePath + kFolder + name, size, position, pBasePath);
}

void plumberaddition::buildStatement() {
    const Ref<Image> board = newPart(pGameGroup, "statementbg.png", {287, 152}, kCanvasCentre);
    fromDeviceTop(board, kStatementMargin);
    pStatement = newNumberText(pGameGroup, board->position(), 300);
}

void plumberaddition::buildPlumbing() {
    pPlumbing = newGroup(pGameGroup);
    newPart(pPlumbing, "tubes.png", {1189, 417});
    pWaterEmitter = newEmitter(pPlumbing, pResourcePath + kFolder + "watercanemitter.json", kSpout, pBasePath);
    // The same emitter is started again for each right answer, so it has to outlive its stop.
    pWaterEmitter->removesItself = false;
    pWaterEmitter->stop();
    for (const Point position : kOptions) addOption(position);

    // Measured after the options are added, since they count in the bounds. A left edge at -594
    // gives x = 594, which puts that edge on the game group's x = 0; the vertical middle comes to
    // kPlumbingMiddle.
    const Rect content = *pPlumbing->localBounds();
    pRest = {-content.left, kPlumbingMiddle - content.centre().y};
    pPlumbing->setPosition(pRest);
}

void plumberaddition::addOption(Point position) {
    const Ref<Group> option = newGroup(pPlumbing);
    // The length is read before this option's tap is pushed, so it equals the index that the tap
    // gets below.
    onTap(option, [this, index = getLength(pTaps)] { onTapButton(index); });
    newPart(option, "optionbg.png", {148, 152}, position);
    pButtons.push_back(newNumberText(option, position, 100));
    pTaps.push_back(newPart(option, "tap.png", {97, 90}, position + kOptionToTap));
}

void plumberaddition::nextIteration() {
    beforeNextIteration();

    // The other settings keep their defaults: additions and subtractions both come, with results
    // as plain numbers.
    const Operation operation = pGenerator.createComplexOperation({.maximum = kMaximum});
    const Offers offers = drawOffers(operation.c, getLength(pTaps), kMaximum);
    pSolutionId = offers.solution;
    pStatement->changeText(operation.spacedText());
    for (int option = 0; option < getLength(pTaps); ++option) {
        pButtons[option]->changeText(offers.numbers[option]);
        // This also shuts the tap that the last right answer left open.
        turnTap(option, kTapShut);
    }

    if (!pInstructions) return;
    pInstructions->setPosition(pTaps[pSolutionId]->position());
    pInstructions->startAnimation();
}

void plumberaddition::onTapButton(int option) {
    if (pInstructions) pInstructions->hide();
    // The water falls in front of the character.
    pCharacter->toBack();
    // Sent back after the character, so that it ends up behind it.
    pPuddle->toBack();
    // Stays closed through the whole animation, so a second tap cannot start another chain; on
    // this path tapAnimation2 opens it again after a wrong choice.
    closeInput();
    tapAnimation(option);
}

void plumberaddition::tapAnimation(int option) {
    playSound("tapsqueak");
    turnTap(option, kTapOpen, [this, option] {
        playSound(option == pSolutionId ? "solution" : "wrongsolution");
        shakePlumbing([this, option] { option == pSolutionId ? pourWater() : tapAnimation2(option); });
    });
}

void plumberaddition::shakePlumbing(Callback then) {
    // Each tick starts from pRest, so the offsets never add up: the pipes stray at most 3 to the
    // left and 5 up. The last tick leaves them at rest and goes on to `then`, which is why the
    // count here and the repeats given to every() must agree.
    const auto shake = [this, then, step = 0]() mutable {
        const bool isLast = ++step == kShakes;
        pPlumbing->setPosition(pRest);
        if (isLast) return then();
        pPlumbing->x -= rng().between(1, 3);
        pPlumbing->y -= rng().between(0, 5);
    };
    every(1ms, shake, kShakes);
}

// A wrong tap shuts again.
void plumberaddition::tapAnimation2(int option) {
    playSound("tapsqueak");
    turnTap(option, kTapShut);
    const auto reopen = [this] {
        openInput();
        if (pInstructions) pInstructions->startAnimation();
    };
    // The pause is as long as the tap takes to shut.
    badAnswer(reopen, kTurnTime);
}

void plumberaddition::turnTap(int option, double rotation, Callback then) {
    tween(pTaps[option], {.rotation = rotation, .time = kTurnTime, .onComplete = std::move(then)});
}

void plumberaddition::pourWater() {
    destroyInstructions();
    pWaterEmitter->start();
    fadePuddle(1);
    // Both fades wait for kPuddleDelay, so the puddle spreads a little after the water starts and
    // dries a little after it stops.
    after(kShowerTime, [this] {
        pWaterEmitter->stop();
        fadePuddle(0);
        goodAnswer();
        gWallet->addCoins(kCoins, pGameGroup->localToContent(pCharacter->position()), {.oneIconPerCoin = true});
    });
}

void plumberaddition::fadePuddle(double alpha) {
    tween(pPuddle, {.alpha = alpha, .delay = kPuddleDelay});
}

}  // namespace frostfin::maths
