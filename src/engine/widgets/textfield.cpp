/*
 * Shows one line of text with a caret and edits it at its end while it holds the keyboard focus.
 * Gaining the focus attaches the listeners for typing, keys, blinking and visibility, all owned by
 * pEditing; any later change of focus detaches them together. Text changes go through setText(),
 * which also places the caret, and those made by the user are reported as well.
 */
#include "engine/widgets/textfield.h"

#include "engine/data/utf8.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/widgets/kit.h"

namespace frostfin {
namespace {

using enum UserInputEvent::Phase;

constexpr double kBorderWidth = 3, kCaretWidth = 2;
constexpr double kCornerShare = 0.25;  // of the height; the text keeps as far from the sides
constexpr Millis kBlinkTime = 500ms;

}  // namespace

void TextField::init() {
    const auto group = self<Group>();
    pinnedBounds = Rect::around({}, pOptions.size);
    pBox = newRoundedRect(group, *pinnedBounds, pOptions.size.height * kCornerShare, kit::kCream);
    pBox->stroke = kit::kWood;
    pBox->strokeWidth = kBorderWidth;
    pLabel = newText(group, {.font = pOptions.font, .fontSize = pOptions.fontSize, .color = kit::kInk});
    pLabel->anchorX = 0;
    pCaret = newRect(group, Rect::around({}, {kCaretWidth, pOptions.fontSize}), kit::kBlue);
    pCaret->isVisible = false;
    setText(pOptions.text);

    swallowInput();
    onTap([this](const Tap&) {
        focus();
        return true;
    });
    onRemove([this] {
        pEditing.endLifetime();
        unfocus();
    });
}

Rect TextField::textArea() const {
    return Rect::around({}, pOptions.size).inset(pOptions.size.height * kCornerShare, 0);
}

void TextField::setText(std::string text) {
    pLabel->setText(std::move(text));
    // An empty text counts as 0 wide, whatever the label measures.
    const double textWidth = pLabel->text().empty() ? 0 : pLabel->width();
    const double room = textArea().width() - textWidth - kCaretWidth;
    // A text that is too long shows its end, where the typing goes on.
    const double share = room < 0 || pOptions.align == Align::right ? 1 : pOptions.align == Align::center ? 0.5 : 0;
    // In a field of 200 by 40 the area runs from -90 to 90. A centred text 100 wide leaves a room
    // of 78 and starts at -51; one 200 wide leaves -22 and starts at -112, so that the caret ends
    // at 90.
    pLabel->x = textArea().left + room * share;
    pCaret->x = pLabel->x + textWidth + kCaretWidth / 2;
}

bool TextField::hasKeyboard() {
    return input().keyboardFocus() == self();
}

void TextField::focus() {
    if (isRemoved() || pIsEditing) return;
    // The focus moves before the listeners are attached, because beginEditing() treats a change of
    // focus as the end of editing.
    input().setKeyboardFocus(self());
    beginEditing();
}

void TextField::unfocus() {
    // Checked so that a field which has already lost the keyboard does not take it from another.
    if (hasKeyboard()) input().setKeyboardFocus({});
}

Handle TextField::onInput(std::function<void(const UserInputEvent&)> listener) {
    return addEventListener("userInput", [listener = std::move(listener)](const Event& event) {
        if (const auto* userInput = dynamic_cast<const UserInputEvent*>(&event)) listener(*userInput);
    });
}

void TextField::beginEditing() {
    pIsEditing = pCaret->isVisible = true;
    pBox->stroke = kit::kBlue;
    pEditing.listen(input().typed, [this](const std::string& typed) { edit(text() + typed); });
    pEditing.listen(input().keys, [this](const KeyPress& press) { return onKey(press); });
    pEditing.listen(input().keyboardFocusChanged, [this] { endEditing(); });
    pEditing.every(kBlinkTime, [this] { pCaret->isVisible = !pCaret->isVisible; });
    pEditing.everyFrame([this] {
        // A field that is hidden while editing gives up the keyboard.
        if (!isShown()) unfocus();
    });
    report(began);
}

void TextField::endEditing() {
    pIsEditing = pCaret->isVisible = false;
    pBox->stroke = kit::kWood;
    pEditing.cancelOwned();
    report(ended);
}

void TextField::edit(std::string text) {
    setText(std::move(text));
    // Typing brings the caret back if it had just blinked off.
    pCaret->isVisible = true;
    report(editing);
}

bool TextField::onKey(const KeyPress& press) {
    if (!press.down || press.key == Key::back) return false;
    if (press.key == Key::enter) {
        // Reported before the focus goes, so that listeners hear of the submission ahead of the
        // end.
        report(submitted);
        unfocus();
    } else if (!text().empty()) {
        // Counts in characters, not bytes, so that an "é", two bytes in UTF-8, goes as a whole.
        edit(utf8::substring(text(), 0, utf8::length(text()) - 1));
    }
    return true;
}

void TextField::draw(Painter& painter) const {
    // The box is drawn outside the clip to keep its border whole. The group's own drawing is not
    // called, so a further child would need a line here to show.
    painter.drawObject(*pBox);
    painter.pushClip(textArea());
    painter.drawObject(*pLabel);
    painter.drawObject(*pCaret);
    painter.popClip();
}

}  // namespace frostfin
