/*
 * Follows a text field through its editing phases, which the fixture records in order. Typed text
 * counts only while the field has focus, and the keyboard must go when editing ends or the field
 * is removed.
 */
#include "engine/widgets/textfield.h"

#include "engine/enginetest.h"

namespace frostfin {
namespace {

using enum UserInputEvent::Phase;
using testing::ElementsAre;

class TextFields : public EngineTest {
protected:
    TextFields() : EngineTest(BUILT_RESOURCES) {
        field->setPosition({400, 300});
        field->onInput([this](const UserInputEvent& event) { phases.push_back(event.phase); });
    }

    Ref<TextField> field = newTextField({}, {.size = {300, 60}, .text = "A"});
    std::vector<UserInputEvent::Phase> phases;
};

TEST_F(TextFields, TakeWholeCharactersBetweenATapAndTheReturnKey) {
    type("x");
    tap({400, 300});
    EXPECT_TRUE(headless.window.isKeyboardShown);
    type("ñя");
    // Each of the two letters takes two bytes in UTF-8, so removing a single byte would leave a
    // broken character behind.
    pressKey(Key::backspace);
    tap({400, 300});
    pressKey(Key::enter);
    type("x");
    EXPECT_EQ(field->text(), "Añ");
    // Typing both letters at once is one editing event and the backspace is the other; the second
    // tap begins nothing new.
    EXPECT_THAT(phases, ElementsAre(began, editing, editing, submitted, ended));
    EXPECT_FALSE(headless.window.isKeyboardShown);
}

TEST_F(TextFields, EndTheEditingWhenTheAttentionGoesElsewhere) {
    const auto other = newTextField({}, {.size = {100, 40}});
    const std::function<void()> ways[] = {[&] {
                                              tap({900, 700});
                                          },
                                          [&] { other->focus(); }, [&] { field->isVisible = false; }};
    for (const auto& leave : ways) {
        field->focus();
        leave();
        step();
        type("x");
        // The exchange empties the record for the next way of leaving. No editing phase appears,
        // so the "x" did not reach this field.
        EXPECT_THAT(std::exchange(phases, {}), ElementsAre(began, ended));
    }
    // Only the second way leaves the other field focused, so it receives one "x" of the three.
    EXPECT_EQ(other->text(), "x");
}

TEST_F(TextFields, GiveUpTheKeyboardWhenRemovedWhileTyping) {
    field->onInput([&](const UserInputEvent& event) {
        // Removes the field from within its own event, so "y" is typed when it is already gone.
        if (event.phase == editing) discard(field);
    });
    field->focus();
    type("x");
    type("y");
    EXPECT_FALSE(headless.window.isKeyboardShown);
}

}  // namespace
}  // namespace frostfin
