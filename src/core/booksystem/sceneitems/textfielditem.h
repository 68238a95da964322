// A label that turns into a text field when it is tapped, for a short typed answer.
// Every "userInput" event of the field is sent on to the item's group, where actions can hear it.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/widgets/textfield.h"

namespace frostfin {

class textfielditem : public sceneitemabstract {
public:
    textfielditem();

    Ref<Group> build(const ItemSource& source) override;

    void setText(const std::string& text);
    void setText(double number) { setText(fmt::format("{}", number)); }
    const std::string& getText() const { return pText->text(); }
    /// What a numeric field holds; absent when that is no number.
    std::optional<double> getNumber() const { return toNumber(getText()); }

    Ref<Text> pText;
    Ref<TextField> pTextField;
    bool pSelected = false;  // the latest editing began on an earlier answer, not on the placeholder

private:
    void onEditText();
    void onChangeTextField(const UserInputEvent& event);
    std::string acceptedText(UserInputEvent::Phase phase, std::string text) const;

    std::string pWildCard;         // shown while nothing is typed
    std::size_t pMaxChars = 1000;  // in bytes
    bool pIsNumeric = false;
};

}  // namespace frostfin
