/*
 * Cuts a picture into labelled strips and lets the player reorder them until each stands in its
 * home slot. A strip's pId is fixed when it is made, while its present slot is not stored but
 * looked up in pRow, which owns the order. Each round throws away the old row and strips, computes
 * slots for the new number of labels, builds the strips from one shared texture, and deals them
 * shuffled. Each drop is followed by a test of the whole row, and the first ordered row ends the
 * round.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/sortimagebynumbers.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/sortandclassify/ordering.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<sortimagebynumbers> registration("sortandclassify.sortimagebynumbers");

constexpr double kHeldScale = 1.1;
constexpr Millis kSlide = 100ms, kLabelBounce = 1000ms, kHintDelay = 1500ms;
constexpr double kLabelBounceFrom = 0.6;
constexpr double kStrokeWidth = 5;
constexpr double kBoxAboveLabel = 3;
const Color kLitLabel = hex2rgb("#51cbfd");

}  // namespace

Ref<Group> sortimagebynumbers::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode backgrounds = pItemXML.required("backgrounds");
    pMaskFile = pResourcePath + backgrounds.requiredAttribute("mask");
    for (const XmlNode& background : backgrounds.children("background")) pBackgrounds.push_back(background.text());
    // The round's picture is chosen by a remainder over this list, so it must not be empty.
    if (pBackgrounds.empty()) throw XmlError(pGameModule + " has no pictures");
    pBackgrounds = unsortTable(pBackgrounds);
    // Checked now, though makeStrip is what reads it, so that a missing style shows up before
    // play.
    pItemXML.required("textstyle");
    // Made with an empty path; pointAtFirstMove fills in the real one once the strips are dealt.
    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{});
    return pDisplayGroup;
}

void sortimagebynumbers::nextIteration() {
    beforeNextIteration();
    clearStrips();

    // Counts from 1: with 3 pictures it runs 0, 1, 2, 3, 1, hence the - 1 where the picture is
    // fetched.
    pBackgroundIndex = pBackgroundIndex % pBackgrounds.size() + 1;
    // The order written in the puzzle is the right one; labels are not compared as numbers.
    const std::vector<std::string> labels = explode(currentPuzzle().text(), ",");
    const int count = static_cast<int>(labels.size());
    if (count < 2) throw XmlError(pGameModule + " needs two labels or more to sort");

    const Point middle = pGameGroup->pinnedBounds->centre() + kRowOffset;
    // pSquares holds left edges, but the row works with centres. For 4 strips, each 225.25 wide,
    // the first edge is 450.5 left of the middle and the first centre 337.875.
    pSquares = stripSlots(count, kPicture.width, middle.x - kPicture.width / 2);
    std::vector<Point> slots;
    for (const double left : pSquares) slots.push_back({left + kPicture.width / count / 2, middle.y});
    pRow.emplace(
        *this, slots,
        SlotRow::Rules{
            .reorder = Reorder::insert, .onDrop = [this] { onDrop(); }, .heldScale = kHeldScale, .glideTime = kSlide});

    const std::shared_ptr<Texture> cut = cutPicture(pBackgrounds[pBackgroundIndex - 1], count);
    for (int k = 1; k <= count; ++k) pPuzzlePieces.push_back(makeStrip(cut, labels[k - 1], k, count));
    // Slot j gets the strip that the shuffled order names, never the order that is already right.
    std::vector<Ref<DisplayObject>> dealt(count);
    const std::vector<int> order = unsortedTable(count);
    // Here order[k] is the slot for strip k + 1. An order of 2, 3, 1 puts strip 1 in slot 2, strip
    // 2 in slot 3 and strip 3 in slot 1, so the row reads 3, 1, 2.
    for (int k = 0; k < count; ++k) dealt[order[k] - 1] = pPuzzlePieces[k].group;
    pRow->deal(dealt);
    pointAtFirstMove();
}

void sortimagebynumbers::clearStrips() {
    // The row goes first, since it refers to the strips' groups that are removed next.
    pRow.reset();
    for (const Strip& strip : std::exchange(pPuzzlePieces, {})) strip.group->removeSelf();
    pSquares.clear();
}

// The picture is cut by its mask, squeezed to each strip's width, in one capture; every strip shows its slice of
// that, so that nothing of the rest of the picture reaches beyond a strip.
std::shared_ptr<Texture> sortimagebynumbers::cutPicture(const std::string& picture, int count) {
    const Ref<Group> cuts = newGroup(pGameGroup);
    for (int id = 1; id <= count; ++id) {
        const Ref<Image> whole = newPicture(picture, kPicture, cuts);
        whole->mask = loadMask(pMaskFile);
        // Without a mask the picture just added stays whole, and that one copy is enough for the
        // capture; the slices then have plain straight edges.
        if (!whole->mask) break;
        // For 4 strips the first mask is centred at -450.5 + 0.5 * 225.25 = -337.875 and squeezed
        // to a quarter of its width.
        whole->mask->x = -kPicture.width / 2 + (id - 0.5) * kPicture.width / count;
        whole->mask->xScale = 1.0 / count;
    }
    const Ref<Image> capture = captureObject(cuts, Rect::around({}, kPicture));
    // The shared pointer keeps the texture alive after the capture and the masked copies are
    // removed.
    std::shared_ptr<Texture> cut = capture->texture();
    capture->removeSelf();
    cuts->removeSelf();
    return cut;
}

sortimagebynumbers::Strip sortimagebynumbers::makeStrip(const std::shared_ptr<Texture>& cut, const std::string& label,
                                                        int id, int count) {
    const double width = kPicture.width / count;
    Strip strip{.group = newGroup(pGameGroup), .pId = id};
    // Bounds and touches are those of the slice alone.
    strip.group->pinnedBounds = Rect::around({}, {width, kPicture.height});

    strip.picture = make<Image>(strip.group, cut, Size{width, kPicture.height});
    // The share of the texture this strip shows: strip 2 of 4 runs from 0.25 to 0.5. The factors
    // 1.0 keep the division from being done in whole numbers.
    strip.picture->uv = {(id - 1.0) / count, 0, 1.0 * id / count, 1};

    const XmlNode style = pItemXML.required("textstyle");
    const Point place{style.number("left").value_or(0), style.number("top").value_or(0)};
    strip.box = newPicture("sortimagebynumbers/box.png", kBox, strip.group);
    strip.box->setPosition({place.x, place.y - kBoxAboveLabel});
    strip.text =
        newAdvancedText(strip.group,
                        {.text = label,
                         .x = place.x,
                         .y = place.y,
                         .width = width,
                         .font = style.attribute("font").value_or(""),
                         .fontSize = style.number("fontsize").value_or(40),
                         .align = Align::center,
                         .color = style.attribute("fontcolor") ? hex2rgb(style.attribute("fontcolor")) : kWhite},
                        {.stroke = TextStroke{.strokeColor = kWhite, .width = kStrokeWidth}});
    // Only an explicit "0" hides the label; its box is shown either way.
    strip.text->isVisible = style.attribute("visible") != "0";
    return strip;
}

int sortimagebynumbers::currentSquareOf(const Strip& strip) const {
    const std::vector<Ref<DisplayObject>> order = pRow ? pRow->order() : std::vector<Ref<DisplayObject>>{};
    // A strip that the row does not hold comes out one past the last slot, 5 in a row of four,
    // which is no strip's pId.
    return static_cast<int>(std::ranges::find(order, strip.group) - order.begin()) + 1;
}

// The pointer leads into pPuzzlePieces and is valid only until the strips are next cleared.
const sortimagebynumbers::Strip* sortimagebynumbers::getPieceBySquare(int square) const {
    for (const Strip& strip : pPuzzlePieces)
        if (currentSquareOf(strip) == square) return &strip;
    return nullptr;
}

bool sortimagebynumbers::isInOrder() const {
    // The test for emptiness is needed because all_of is true for an empty list.
    return !pPuzzlePieces.empty() && std::ranges::all_of(pPuzzlePieces, [this](const Strip& strip) {
        return currentSquareOf(strip) == strip.pId;
    });
}

void sortimagebynumbers::onDrop() {
    destroyInstructions();
    playSound("snap");
    // An unfinished row is no mistake: the strips stay as dropped and play goes on.
    if (!isInOrder()) return;
    endIterationAnimation();
    goodAnswer();
}

void sortimagebynumbers::endIterationAnimation() {
    playSound("completed");
    // Labels light up from left to right, 150 ms apart: four strips at 150, 300, 450 and 600 ms.
    for (std::size_t k = 0; k < pPuzzlePieces.size(); ++k)
        after(kLabelStep * static_cast<int>(k + 1), [this, k] {
            // The timers outlast this call, and the strips may have been cleared by then. That is
            // why the index is captured and tested instead of a reference.
            if (k >= pPuzzlePieces.size()) return;
            const Strip& strip = pPuzzlePieces[k];
            strip.text->setTextColor(kLitLabel);
            strip.text->setScale(kLabelBounceFrom);
            tween(strip.text, {.scale = 1, .time = kLabelBounce, .easing = easing::outElastic});
            // With a hidden label the stars burst at half the strip's height, still at the label's
            // x.
            const Point at = strip.text->isVisible ? strip.text->position() : Point{strip.text->x, 0};
            starBurst(strip.group, at);
            strip.text->toFront();
        });
}

// Until the first drop, a finger shows how: the first strip that stands out of its place is dragged home.
void sortimagebynumbers::pointAtFirstMove() {
    // After the first drop has destroyed the hint, later calls end here.
    if (!pInstructions) return;
    const auto strayed =
        std::ranges::find_if(pPuzzlePieces, [this](const Strip& strip) { return currentSquareOf(strip) != strip.pId; });
    if (strayed == pPuzzlePieces.end()) return;
    // Both ends are shifted by the box's place within the strip, so the finger moves from box to
    // box, not between strip centres.
    const Point from = strayed->group->position() + strayed->box->position();
    const Point to = pRow->slots()[strayed->pId - 1] + strayed->box->position();
    pInstructions.as<instructions::drag>()->changePositions(from, to);
    pInstructions->toFront();
    pInstructions->startAnimation(kHintDelay);
}

}  // namespace frostfin::sortandclassify
