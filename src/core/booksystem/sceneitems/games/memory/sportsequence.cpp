/*
 * Runs two ball games on the same players, told apart by pKind. In both, pSequence holds player
 * indexes in passing order and pRecorder judges the taps. In the counting game a bar shows the
 * receivers' numbers, and each right tap calls nextShot, which passes the ball and marks the next
 * number until the round is won. In the memory game nextShot calls itself to demonstrate the
 * passes, then playerTurn opens input and the child repeats them from the first player on.
 */
#include "core/booksystem/sceneitems/games/memory/sportsequence.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/tablehelper.h"
#include "engine/base/log.h"
#include "engine/display/shapes.h"

namespace frostfin::memory {
namespace {

using Kind = sportsequence::Kind;

// Binds the kind into a type that can be constructed without arguments, so that one class can be
// registered under two names.
template <Kind kind>
struct ofKind : sportsequence {
    ofKind() : sportsequence(kind) {}
};
const ItemRegistration<ofKind<Kind::maths>> counting("maths.sportsequence");
const ItemRegistration<ofKind<Kind::memory>> remembering("memory.sportsequence");

constexpr int kFewestPlayers = 2;
constexpr double kSquashed = 0.6, kNumberScale = 0.8;
constexpr Millis kSpring = 400ms, kGrow = 200ms, kIndicatorMove = 400ms, kVoiceGap = 20ms;
constexpr Millis kWatchVoice = 4000ms, kBeforeTurn = 2000ms, kAgain = 3000ms, kCountingPause = 2000ms;
constexpr Size kNumberSize{89, 92}, kIndicatorSize{50, 50};
constexpr double kNumberPitch = 100, kNumberY = 22, kIndicatorAbove = 70;

}  // namespace

sportsequence::sportsequence(Kind kind)
    : gameabstract(kind == Kind::maths ? "maths.sportsequence" : "memory.sportsequence"), pKind(kind) {}

// With fewer than two players the ball could go nowhere, and the counting game's bar needs one pass at least.
Ref<Group> sportsequence::build(const ItemSource& source) {
    beforeBuild(source);
    const std::vector<XmlNode> players = pItemXML.children("characters", "item");
    if (getLength(players) < kFewestPlayers) {
        reportFault(Fault::Kind::badContent,
                    fmt::format("[SPORT SEQUENCE] - Error: {} player(s) given; the game needs {} or more",
                                players.size(), kFewestPlayers));
        return nullptr;
    }
    // In the counting game the first player only holds the ball at the start, so a length of 2
    // gives one receiver; buildBar relies on there being one.
    const int shortest = pKind == Kind::maths ? 2 : 1;
    for (const XmlNode& puzzle : pItemXML.children("puzzles", "puzzle"))
        if (puzzle.requiredInteger("sequencelenght") < shortest) {
            reportFault(Fault::Kind::badContent,
                        fmt::format("[SPORT SEQUENCE] - Error: a sequence of {} passes the ball to nobody",
                                    puzzle.requiredInteger("sequencelenght")));
            return nullptr;
        }

    for (const XmlNode& item : players) addPlayer(item, getLength(pCharacters) + 1);
    pBall = newPicture(pItemXML.required("ball"));
    pBall->isVisible = false;
    closeInput();
    return pDisplayGroup;
}

void sportsequence::addPlayer(const XmlNode& item, int number) {
    Player player{.group = newGroup(pGameGroup),
                  .pBall = {item.requiredNumber("ballleft"), item.requiredNumber("balltop")},
                  .pAudio = item.requiredAttribute("audio")};
    player.group->setPosition(item.position());
    const Size size{item.requiredNumber("width"), item.requiredNumber("height")};
    // The group's position is at the player's feet: a size of 100 by 200 covers x from -50 to 50
    // and y from -200 to 0.
    newHitArea(player.group, Rect::at({-size.width / 2, -size.height}, size));
    player.animal = newAnimal(
        player.group, item.requiredAttribute("animal"),
        {.scale = item.number("scale").value_or(0.07), .facing = item.flag("flip") ? Facing::right : Facing::left});
    if (!player.animal) throw XmlError("a player needs a card animal: " + item.requiredAttribute("animal"));
    if (pKind == Kind::maths) {
        player.badge = newPicture(fmt::format("sportsequence/number{}.png", number), kNumberSize, player.group);
        player.badge->setPosition(
            {item.number("badgeleft").value_or(0), item.number("badgetop").value_or(-size.height)});
    }
    // The index is taken before the player is added, so the present length is the place it is
    // about to get.
    onTap(player.group, [this, index = getLength(pCharacters)] { onPlayerTap(index); });
    pCharacters.push_back(std::move(player));
}

void sportsequence::nextIteration() {
    beforeNextIteration();
    const int length = currentPuzzle().requiredInteger("sequencelenght");
    // The memory game keeps its passes after a wrong answer and draws new ones only once a win has
    // emptied the list. The counting game draws each time.
    if (pKind == Kind::maths || pSequence.empty()) pSequence = drawSequence(getLength(pCharacters), length).value();
    pBall->setPosition(pCharacters[pSequence.front()].pBall);
    pBall->isVisible = true;
    pBall->toFront();

    if (pKind == Kind::maths) {
        buildBar();
        pIndex = 0;
        // The first player already has the ball, so the child's taps begin with the second.
        pRecorder.expect({pSequence.begin() + 1, pSequence.end()});
        return nextShot();
    }
    closeInput();
    pIndex = 0;
    say("sportsequence1.mp3");
    pTimer = after(kWatchVoice, [this] { nextShot(); });
}

// The numbers of the receivers stand in a row across the middle of the bar, the small ball above the next one.
void sportsequence::buildBar() {
    if (pSequenceRepresentation) pSequenceRepresentation->removeSelf();
    pNumbers.clear();
    const XmlNode bar = pItemXML.required("bar");
    pSequenceRepresentation = newGroup(pGameGroup);
    pSequenceRepresentation->setPosition(bar.position());
    newPicture(bar, pSequenceRepresentation)->setPosition({});
    const int receivers = getLength(pSequence) - 1;
    for (int i = 1; i <= receivers; ++i) {
        const Ref<Image> number = newPicture(fmt::format("sportsequence/number{}.png", pSequence[i] + 1), kNumberSize,
                                             pSequenceRepresentation);
        // The row is centred on x 0: three receivers stand at -100, 0 and 100, two at -50 and 50.
        number->setPosition({(i - (receivers + 1) / 2.0) * kNumberPitch, kNumberY});
        number->setScale(kNumberScale);
        pNumbers.push_back(number);
    }
    pIndicatorBall = newPicture("sportsequence/ball.png", kIndicatorSize, pSequenceRepresentation);
    pIndicatorBall->setPosition(pNumbers.front()->position() - Point{0, kIndicatorAbove});
    pIndicatorBall->setScale(kNumberScale);
}

void sportsequence::nextShot() {
    if (pKind == Kind::memory) {
        const Player& player = pCharacters[pSequence[pIndex]];
        say(player.pAudio);
        squash(player);
        // The last player speaks and springs like the others, but then the turn goes to the child
        // instead of another pass.
        if (++pIndex >= getLength(pSequence)) {
            pTimer = after(kBeforeTurn, [this] { playerTurn(); });
            return;
        }
        passTo(pSequence[pIndex], kDemonstrationFlight, [this] { nextShot(); });
        return;
    }

    // pNumbers leaves out the first player, so the receiver at pIndex has its number at pIndex -
    // 1. With three players in the sequence, the call at pIndex 1 shrinks number 0, passes the
    // ball and enlarges number 1; the call at 2 shrinks number 1, passes and wins. At 0 there is
    // no number to shrink.
    if (pIndex > 0) tween(pNumbers[pIndex - 1], {.scale = kNumberScale, .time = kGrow});
    passTo(pSequence[pIndex], kPass);
    if (++pIndex >= getLength(pSequence)) return goodAnswer(kCountingPause);
    const Ref<Image> number = pNumbers[pIndex - 1];
    tween(number, {.scale = 1, .time = kGrow});
    // The small ball grows for 200 ms and shrinks for the next 200, so its hop ends together with
    // the 400 ms move.
    tween(pIndicatorBall, {.x = number->x, .time = kIndicatorMove});
    tween(pIndicatorBall, {.scale = 1, .time = kGrow});
    tween(pIndicatorBall, {.scale = kNumberScale, .time = kGrow, .delay = kGrow});
}

void sportsequence::playerTurn() {
    say("sportsequence2.mp3");
    openInput();
    pIndex = 0;
    // The whole sequence is expected, so the child must also tap the first player, to whom the
    // ball returns here.
    pRecorder.expect(pSequence);
    passTo(pSequence.front(), kPass);
}

void sportsequence::onPlayerTap(int player) {
    squash(pCharacters[player]);
    const SequenceRecorder::Verdict verdict = pRecorder.take(player);
    if (pKind == Kind::maths) {
        // A wrong tap leaves the ball and pIndex where they are, so the same number stays marked.
        if (verdict == SequenceRecorder::Verdict::wrong) return badAnswer(reopenInput());
        gSoundManager->stopVoiceOff();
        after(kVoiceGap, [this, player] { say(pCharacters[player].pAudio); });
        playSound("footshoot");
        return nextShot();
    }

    if (verdict == SequenceRecorder::Verdict::wrong) {
        // The same passes are shown again, and the round counts only once it is won.
        return badAnswer(
            [this] {
                --pIteration;
                // Both counters step back because starting the iteration moves them on again; the
                // limit keeps the puzzle index from falling below 0.
                pXMLPuzzles.pIndex = std::max(0, pXMLPuzzles.pIndex - 1);
                nextIteration();
            },
            kAgain);
    }
    say(pCharacters[player].pAudio);
    passTo(player, kPass);
    if (verdict == SequenceRecorder::Verdict::complete) {
        // Emptied before the win is reported, so that the next round finds no sequence and draws a
        // new one.
        pSequence.clear();
        goodAnswer();
    }
}

void sportsequence::squash(const Player& player) {
    // The scale is set at once and only the way back to 1 is animated, so each tap starts the
    // spring from 0.6.
    player.group->setScale(kSquashed);
    tween(player.group, {.scale = 1, .time = kSpring, .easing = easing::outElastic});
}

void sportsequence::say(const std::string& file) {
    gSoundManager->directPlayVoiceOff(file, pResourcePath + "sportsequence/speech/");
}

void sportsequence::passTo(int player, Millis time, std::function<void()> then) {
    const Point spot = pCharacters[player].pBall;
    // The demonstration uses the completion call to chain its passes; the other passes give none
    // and simply end.
    tween(pBall, {.x = spot.x, .y = spot.y, .time = time, .easing = easing::outQuad, .onComplete = std::move(then)});
}

}  // namespace frostfin::memory
