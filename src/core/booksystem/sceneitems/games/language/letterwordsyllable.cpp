#include "core/booksystem/sceneitems/games/language/letterwordsyllable.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/language/searchdeals.h"
#include "engine/data/utf8.h"
#include "engine/display/shapes.h"

namespace frostfin::language {
namespace {

const ItemRegistration<letterwordsyllable> registration("language.letterwordsyllable");

constexpr std::size_t kFewestSyllables = 2, kMostSyllables = 3;
constexpr std::array kFlowersX{282.0, 658.0, 1060.0};
constexpr double kGround = 960;          // the flowers stand on the canvas's lower edge
constexpr double kAboveScreen = -200;    // where a bee that has found its flower flies off to
constexpr int kLongestStartDelay = 200;  // ms, so that the bees do not beat their wings in step
constexpr double kRowGap = 6;            // between the runs of letters and the slots on a flower's board
// The board that a bee carries: round for a letter, longer for more, and hung a little below its feet.
constexpr double kPlateHeight = 68, kPlateMargin = 22, kPlateEdge = 5, kThread = 18;

// Written apart, so that the child can count them.
std::string joined(const std::vector<std::string>& syllables) {
    std::string word;
    for (const std::string& syllable : syllables) word += syllable;
    return word;
}

double scaleOf(int bee) {
    return 1 - 0.1 * bee;
}

}  // namespace

bool hasLongSyllable(const Word& word) {
    return std::ranges::any_of(word.syllables, [](const std::string& syllable) { return utf8::length(syllable) >= 2; });
}

BeeRound dealBeeRound(const Word& word, Random& random) {
    std::vector<std::size_t> long_;
    for (std::size_t i = 0; i < word.syllables.size(); ++i)
        if (utf8::length(word.syllables[i]) >= 2) long_.push_back(i);
    if (long_.empty()) throw std::invalid_argument(word.word + " has no syllable of two letters or more");
    const std::size_t chosen = random.pick(long_);
    std::vector<std::string> letters = utf8::characters(word.syllables[chosen]);
    const auto letter = static_cast<std::size_t>(random.between(0, static_cast<int>(letters.size()) - 1));

    BeeRound round{.carried = {word.word, word.syllables[chosen], letters[letter]}};
    round.gapped[0] = gapsFor(word.word);
    std::vector<std::string> syllables = word.syllables;
    syllables[chosen] = gapsFor(word.syllables[chosen]);
    round.gapped[1] = joined(syllables);
    letters[letter] = "_";
    syllables[chosen] = joined(letters);
    round.gapped[2] = joined(syllables);
    return round;
}

DropTargets::Rules letterwordsyllable::rules() {
    const auto skeletonOf = [this](const DropTargets::Piece& piece) {
        const auto bee = std::ranges::find(pPuzzlePieces, piece.object, [](const Bee& bee) { return bee.group; });
        return bee == pPuzzlePieces.end() ? Ref<Skeleton>() : bee->pImage;
    };
    // Back home, a bee hovers again, also one let go while input was closed.
    const auto flyHome = [this, skeletonOf](DropTargets::Piece& piece) {
        const Ref<Skeleton> skeleton = skeletonOf(piece);
        after(kHome, [skeleton] { skeleton->setAnimation(0, "fly", true); });
    };
    const auto wrong = [this, flyHome](DropTargets::Piece& piece) {
        flyHome(piece);
        badAnswer(reopenInput(), kWrongPause);
    };
    return {.reach = kReach,
            .onLift = [skeletonOf](DropTargets::Piece& piece) { skeletonOf(piece)->setAnimation(0, "drag", true); },
            .onDrop = [this, wrong](DropTargets::Piece& piece, DropTargets::Target&,
                                    Verdict verdict) { verdict == Verdict::right ? onArrival(piece) : wrong(piece); },
            .onMiss = wrong,
            .onAbort = flyHome,
            .homeTime = kHome};
}

Ref<Group> letterwordsyllable::build(const ItemSource& source) {
    beforeBuild(source);
    pPositions = positionsOf(pItemXML.required("buttonspositions"));
    if (pPositions.size() < kBees) throw XmlError("the bees need three places");
    for (const char* needed : {"button", "textstyle", "blankspace", "plate", "gap"}) pItemXML.required(needed);
    pDiccionary = newWordPool({.minsyllables = kFewestSyllables, .maxsyllables = kMostSyllables}, hasLongSyllable);
    return pDisplayGroup;
}

void letterwordsyllable::clearRound() {
    pBoard.clear();
    pPuzzlePieces.clear();
    pBlanks.clear();
    discard(pRoundGroup);
    pRoundGroup = newGroup(pGameGroup);
}

void letterwordsyllable::nextIteration() {
    beforeNextIteration();
    clearRound();
    pWord = pDiccionary.next();
    const BeeRound round = dealBeeRound(*pWord);
    pPositions = unsortTable(pPositions);
    const auto flowersX = unsortTable(std::vector(kFlowersX.begin(), kFlowersX.end()));
    for (int i = 0; i < kBees; ++i) addFlower(i + 1, flowersX[i], round.gapped[i]);
    for (int i = 0; i < kBees; ++i) addBee(i + 1, pPositions[i], round.carried[i]);
}

// The flower's picture says, by its @texttop and @textwidth, where on it the word is written, and by @landing where a
// bee lands: each from the picture's top edge.
void letterwordsyllable::addFlower(int id, double x, const std::string& gapped) {
    const XmlNode picture = pItemXML.required("blankspace");
    const double scale = scaleOf(id);
    const Ref<Group> group = newGroup(pRoundGroup);
    group->setPosition({x, kGround});
    const Ref<Image> image = newPicture(picture, group);
    image->setScale(scale);
    const double height = image->height() * scale;
    image->setPosition(picture.position() + Point{0, -height / 2});
    const Ref<Group> row = newGroup(group);
    row->setPosition({0, picture.number("texttop").value_or(100) * scale - height});
    const Ref<Group> spot = newGroup(group);
    spot->setPosition({0, picture.number("landing").value_or(0) * scale - height});
    Flower& flower = pBlanks.emplace_back(Flower{group, row, spot, id});
    write(flower, gapped);
    pBoard.addTarget(spot, std::to_string(id));
}

// A gap is one '_', and gaps side by side are written apart; each becomes a dashed slot of the size of a letter, so
// that the child sees how many letters are missing and where they go.
void letterwordsyllable::write(Flower& flower, const std::string& gapped) {
    flower.row->removeChildren();
    const XmlNode style = pItemXML.required("textstyle");
    const std::vector<std::string> characters = utf8::characters(gapped);
    std::vector<Ref<DisplayObject>> items;
    std::string run;
    const auto endRun = [&] {
        if (!run.empty()) items.push_back(newLabel(flower.row, style, run)->pDisplayGroup);
        run.clear();
    };
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool gapBeside =
            (i > 0 && characters[i - 1] == "_") || (i + 1 < characters.size() && characters[i + 1] == "_");
        if (characters[i] == " " && gapBeside) continue;
        if (characters[i] != "_") {
            run += characters[i];
            continue;
        }
        endRun();
        items.push_back(newPicture(pItemXML.required("gap"), flower.row));
    }
    endRun();

    double width = kRowGap * static_cast<double>(items.size() - 1);
    for (const auto& item : items) width += item->width();
    double left = -width / 2;
    for (const auto& item : items) {
        item->setPosition({left + item->width() / 2, 0});
        left += item->width() + kRowGap;
    }
    const double room = pItemXML.required("blankspace").number("textwidth").value_or(width) * scaleOf(flower.pId);
    flower.row->setScale(std::min(1.0, room / width));
}

// The bee's middle is the middle of the group; the board that it carries hangs below it.
void letterwordsyllable::addBee(int id, Point home, const std::string& carried) {
    const Ref<Group> group = newGroup(pRoundGroup);
    const Ref<Skeleton> skeleton =
        newObjectFromXML(pItemXML.required("button"), pResourcePath, group).object.as<Skeleton>();
    if (!skeleton) throw XmlError("<button> must be a skeleton");
    skeleton->setScale(skeleton->xScale * scaleOf(id));
    const double height = skeleton->height() * std::abs(skeleton->yScale);
    skeleton->setPosition({0, height / 2});
    after(Millis(rng().between(1, kLongestStartDelay)), [skeleton] { skeleton->setAnimation(0, "fly", true); });

    const XmlNode look = pItemXML.required("plate");
    const Ref<Group> plate = newGroup(group);
    const Ref<simpletext> label = newLabel(plate, pItemXML.required("textstyle"), carried);
    const Size size{std::max(kPlateHeight, label->pDisplayGroup->width() + 2 * kPlateMargin), kPlateHeight};
    const Ref<Shape> board =
        newRoundedRect(plate, Rect::around({}, size), kPlateHeight / 2, hex2rgb(look.requiredAttribute("color")));
    board->stroke = hex2rgb(look.requiredAttribute("edge"));
    board->strokeWidth = kPlateEdge;
    board->toBack();
    // The thread goes from inside the bee to the board, both behind the bee, and leaves with the board.
    const double below = height / 2 + kThread + kPlateHeight / 2;
    plate->setPosition({0, below});
    plate->toBack();
    const Ref<Line> thread = newLine(plate, {0, height / 4 - below}, {0, -kPlateHeight / 2});
    thread->toBack();
    thread->stroke = board->stroke;
    thread->strokeWidth = kPlateEdge;
    group->setPosition(home);
    pPuzzlePieces.push_back({group, skeleton, plate, label, id});
    pBoard.addPiece(group, std::to_string(id));
}

void letterwordsyllable::onArrival(DropTargets::Piece& piece) {
    const auto bee = std::ranges::find(pPuzzlePieces, piece.object, &Bee::group);
    const auto flowerAt = std::ranges::find(pBlanks, bee->pId, &Flower::pId);
    write(*flowerAt, pWord->word);
    bee->plate->isVisible = false;
    playSound("iterationok");
    starBurst(flowerAt->group, flowerAt->row->position());
    const Ref<Skeleton> skeleton = bee->pImage;
    tween(piece.object, {.x = flowerAt->group->x,
                         .y = kAboveScreen,
                         .time = kFlyOff,
                         .delay = DropTargets::Rules{}.snapTime,
                         .easing = easing::inQuad,
                         .onComplete = [skeleton] { skeleton->setAnimation(0, "idle", true); }});
    if (!std::ranges::all_of(pBoard.pieces(), &DropTargets::Piece::isPlaced)) return;
    closeInput();
    speak(*pWord);
    pTimer = after(kBeforeGoodAnswer, [this] { goodAnswer(); });
}

}  // namespace frostfin::language
