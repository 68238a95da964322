/*
 * Shows a label and a hidden text field, which a tap on the label reveals. Input events go through
 * onChangeTextField, which filters the text, writes it to both and hides the field when editing is
 * over. The placeholder in pWildCard stands in both until something is typed.
 */
#include "core/booksystem/sceneitems/textfielditem.h"

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/itemattributes.h"
#include "engine/data/utf8.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

const ItemRegistration<textfielditem> registration("textfielditem");

/// Type is half as large on a phone.
double fontFactorOf(const platform::Device& device) {
    constexpr double kPhoneInches = 5;
    // The longer side decides: 3 by 5 inches is small, 3 by 5.5 is not. An iPhone counts as a
    // phone at any size.
    const bool isSmall = std::max(device.widthInches, device.heightInches) <= kPhoneInches;
    const bool isPhone = device.model == "iPhone" || (device.platformName == "Android" && isSmall);
    return isPhone ? 0.5 : 1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

textfielditem::textfielditem() {
    pType = "textfield";
    // Made here because build takes the source without baseClassBuild, which would make the group.
    pDisplayGroup = newGroup();
}

Ref<Group> textfielditem::build(const ItemSource& source) {
    takeSource(source);
    pWildCard = _->getTranslationFromXML(pItemXML.child("default").value_or(XmlNode())).value_or("");
    // Kept at 0 or more because pMaxChars is unsigned, where -1 would turn into a huge limit.
    pMaxChars = std::max(pItemXML.integer("maxchars").value_or(pMaxChars), 0);
    pIsNumeric = pItemXML.flag("numeric");

    const Size size{pItemXML.number("width").value_or(100), pItemXML.number("height").value_or(20)};
    TextOptions style = textStyleOf(pItemXML, {.text = pWildCard,
                                               .width = size.width,
                                               .height = size.height,
                                               .font = "Arial",
                                               .fontSize = 12,
                                               .color = kBlack});
    // Scaled before the label and the field are made, so that both get the same size: 12 becomes 6
    // on a phone.
    style.fontSize *= fontFactorOf(device());

    pText = newText(pDisplayGroup, style);
    pText->onTap([this](const Tap&) {
        onEditText();
        return true;
    });
    pTextField = newTextField(pDisplayGroup, {size, pWildCard, style.font, style.fontSize, style.align});
    pTextField->isVisible = false;
    pTextField->onInput([this](const UserInputEvent& event) { onChangeTextField(event); });
    return pDisplayGroup;
}

void textfielditem::setText(const std::string& text) {
    pText->setText(text);
    pTextField->setText(text);
}

void textfielditem::onEditText() {
    pTextField->isVisible = true;
    pTextField->focus();
}

void textfielditem::onChangeTextField(const UserInputEvent& event) {
    using enum UserInputEvent::Phase;
    // Has to be read before setText, which may empty the field. An answer equal to the placeholder
    // counts as none.
    if (event.phase == began) pSelected = pTextField->text() != pWildCard;
    setText(acceptedText(event.phase, pTextField->text()));
    if (event.phase == submitted || event.phase == ended) pTextField->isVisible = false;
    // Sent on last, so that listeners already find the accepted text in getText.
    pDisplayGroup->dispatchEvent(event);
}

std::string textfielditem::acceptedText(UserInputEvent::Phase phase, std::string text) const {
    switch (phase) {
        // The placeholder is cleared for typing, while an earlier answer stays to be edited.
        case UserInputEvent::Phase::began: return pSelected ? text : "";
        case UserInputEvent::Phase::editing:
            text = utf8::cutToBytes(text, pMaxChars);
            // Text that is already a number is left alone. Otherwise only the letters a to z and A
            // to Z go, so "12a" becomes "12" but "1-2b" becomes "1-2".
            if (pIsNumeric && !toNumber(text)) std::erase_if(text, isLetter);
            return text;
        // When editing is over, an empty or blank answer brings the placeholder back.
        default: return text.find_first_not_of(kWhitespace) == text.npos ? pWildCard : text;
    }
}

}  // namespace frostfin
