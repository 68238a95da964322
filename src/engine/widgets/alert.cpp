/*
 * Builds a modal panel out of plain shapes and text, sized from its content. The rows are laid out
 * first, then the backing is fitted round them, and at last the whole panel is scaled to the
 * screen. Each button carries its index into the answer, which removes the alert and then tells
 * the listeners.
 */
#include "engine/widgets/alert.h"

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/input.h"
#include "engine/widgets/kit.h"

namespace frostfin {
namespace {

constexpr double kTextWidth = 640, kTitleSize = 54, kMessageSize = 34, kLabelSize = 38;
constexpr double kMargin = 48, kGap = 28, kFrameWidth = 14, kPanelRadius = 44;
constexpr Size kLeastButton{220, 92};
constexpr double kButtonRadius = 30, kLowerEdge = 8, kPressDepth = 5;
constexpr Color kDim = kit::kInk.withAlpha(0.7), kShadow = kBlack.withAlpha(0.18), kShine = kWhite.withAlpha(0.25);

Rect lowered(const Rect& rect, double depth) {
    return Rect::around(rect.centre() + Point{0, depth}, rect.size());
}

Color shaded(Color color) {
    return color.mixedWith(kBlack, 0.25);
}

Ref<Text> newParagraph(const Ref<Group>& parent, const std::string& text, double size) {
    return newText(parent,
                   {.text = text, .width = kTextWidth, .fontSize = size, .align = Align::center, .color = kit::kInk});
}

/// A rounded key that sinks onto its darker lower edge under the finger.
Ref<Group> newKey(const Ref<Group>& parent, const std::string& label, Color color) {
    const auto key = newGroup(parent), cap = newGroup(key);
    const auto text = newText(cap, {.text = label, .fontSize = kLabelSize});
    // A label 100 wide keeps the least width of 220; one 200 wide makes the key 256.
    const Rect face = Rect::around({}, {std::max(kLeastButton.width, text->width() + 2 * kGap), kLeastButton.height});
    newRoundedRect(key, lowered(face, 2 * kLowerEdge), kButtonRadius, kShadow.withAlpha(0.1));
    newRoundedRect(key, lowered(face, kLowerEdge), kButtonRadius, shaded(color));
    newRoundedRect(cap, face, kButtonRadius, color);
    newRoundedRect(cap, Rect::at({face.left + 22, face.top + 7}, {face.width() - 44, 18}), 9, kShine);
    // The label was made first so that it could be measured, which left it beneath the shapes
    // added since.
    text->toFront();
    cap->toFront();

    key->onTouch([cap](const Touch& touch) {
        if (touch.began()) input().setFocus(touch.target, touch);
        // Any other phase, or a move without the focus, lifts the cap again.
        cap->y = touch.began() || (touch.moved() && touch.focused) ? kPressDepth : 0;
        return true;
    });
    return key;
}

}  // namespace

void Alert::init() {
    input().cancelTouches();
    keepsTweens = true;
    swallowInput();
    // Repeated each frame, so that objects added to the same group later do not stay above it.
    everyFrame([this] { toFront(); });

    const auto dim = newRect(self<Group>(), screen().area(), kDim);
    dim->alpha = 0;
    dim->isHitTestable = true;
    dim->animate({.alpha = 1, .time = 200ms});

    const auto panel = newPanel();
    // Only ever shrinks: a panel 750 wide on content 600 wide gets at most 0.8, and starts its
    // entrance at 0.56. It must be measured before its scale is set.
    const double fit =
        std::min({1.0, screen().content.width / panel->width(), screen().content.height / panel->height()});
    panel->setPosition(screen().centre());
    panel->setScale(0.7 * fit);
    panel->animate({.scale = fit, .time = 300ms, .easing = easing::outBack});
}

Ref<Group> Alert::newPanel() {
    const auto panel = newGroup(self<Group>());
    panel->anchorChildren = true;

    double top = 0;
    const auto stack = [&](const Ref<DisplayObject>& row) {
        // Rows are placed by their centres: one 60 high at the top sits at 30, and the next starts
        // at 88.
        row->setPosition({0, top + row->height() / 2});
        top += row->height() + kGap;
    };
    if (!pOptions.title.empty()) stack(newParagraph(panel, pOptions.title, kTitleSize));
    if (!pOptions.message.empty()) stack(newParagraph(panel, pOptions.message, kMessageSize));
    stack(newButtonRow(panel));

    // Measured before the backing is added, which would otherwise count as content. The button row
    // is never empty, so there are bounds to read. Negative insets grow the rectangle, here by 48
    // at the sides and 40 above and below.
    const Rect paper = panel->localBounds()->inset(-kMargin, -kMargin + kLowerEdge);
    const Rect frame = paper.inset(-kFrameWidth, -kFrameWidth);
    // Each toBack() goes behind the one before, so the shapes must be made from the front one to
    // the rearmost.
    newRoundedRect(panel, paper, kPanelRadius - kFrameWidth, kit::kCream)->toBack();
    newRoundedRect(panel, frame, kPanelRadius, kit::kWood)->toBack();
    newRoundedRect(panel, lowered(frame, kLowerEdge), kPanelRadius, shaded(kit::kWood))->toBack();
    newRoundedRect(panel, lowered(frame, 3 * kLowerEdge), kPanelRadius, kShadow)->toBack();
    return panel;
}

Ref<Group> Alert::newButtonRow(const Ref<Group>& parent) {
    // Without a button nothing could close it.
    if (pOptions.buttons.empty()) pOptions.buttons = AlertOptions{}.buttons;

    const auto row = newGroup(parent);
    row->anchorChildren = true;
    double left = 0;
    for (const auto& label : pOptions.buttons) {
        // Taken before the key is added, so it equals the key's place in pButtons.
        const int index = static_cast<int>(pButtons.size());
        const auto key = pButtons.emplace_back(newKey(row, label, index == 0 ? kit::kGreen : kit::kOrange));
        key->x = left + key->width() / 2;
        left += key->width() + kGap;
        key->onTap([this, index](const Tap&) {
            answer(index);
            return true;
        });
    }
    return row;
}

void Alert::answer(int index) {
    // Removal may drop the last other reference, and the signal below is a member, so this one
    // keeps the alert alive to the end.
    const auto alive = self();
    removeSelf();
    answered.emit(index);
    answered.clear();
}

}  // namespace frostfin
