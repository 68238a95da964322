// A one-line text field, centred on its position. A tap or focus() starts the editing; the return key, a touch
// elsewhere, hiding the field or a scene change ends it. It reports each step as a "userInput" event.
#pragma once

#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace frostfin {

struct TextFieldOptions {
    Size size;
    std::string text, font;
    double fontSize = 14;
    Align align = Align::left;
};

struct UserInputEvent : Event {
    /// The return key gives "submitted" and then "ended".
    enum class Phase { began, editing, submitted, ended };
    explicit UserInputEvent(Phase eventPhase) : Event("userInput"), phase(eventPhase) {}
    Phase phase;
};

class TextField : public Group {
public:
    explicit TextField(TextFieldOptions options) : pOptions(std::move(options)) {}
    void init();

    const std::string& text() const { return pLabel->text(); }
    /// Raises no event, so a listener may correct what was typed.
    void setText(std::string text);
    /// Takes the keyboard.
    void focus();
    void unfocus();
    bool isEditing() const { return pIsEditing; }
    Handle onInput(std::function<void(const UserInputEvent&)> listener);

    void draw(Painter& painter) const override;

private:
    bool hasKeyboard();
    void beginEditing();
    void endEditing();
    void edit(std::string text);
    bool onKey(const KeyPress& press);
    void report(UserInputEvent::Phase phase) { dispatchEvent(UserInputEvent(phase)); }
    Rect textArea() const;

    TextFieldOptions pOptions;
    Ref<Shape> pBox, pCaret;
    Ref<Text> pLabel;
    Owner pEditing;
    bool pIsEditing = false;
};

inline Ref<TextField> newTextField(const Ref<Group>& parent, TextFieldOptions options) {
    return make<TextField>(parent, std::move(options));
}

}  // namespace frostfin
