// A translated, wrapped text with an optional drop shadow and outline.
// Games use its element as a text style: they build one and then set its words.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "core/libs/advancedtext.h"

namespace frostfin {

class simpletext : public sceneitemabstract {
public:
    simpletext() { pType = "simpletext"; }

    Ref<Group> build(const ItemSource& source) override;
    /// Builds the element again in the same group, as after a change of language.
    void rebuild();
    /// Builds the outline anew from @stroke and @strokecolor. Without a @stroke it does nothing.
    void createStroke();

    void changeText(const std::string& text = {});
    void changeText(int number) { changeText(std::to_string(number)); }
    const std::string& text() const { return pMultiLineText->text(); }
    /// The shadow and the outline keep their colours.
    void setTextColor(Color color);

    Ref<Text> pMultiLineText;

private:
    void createText();

    Ref<AdvancedTextObject> pTextWithEffects;
};

}  // namespace frostfin
