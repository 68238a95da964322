// An icon that unfolds a panel with a paragraph and reads it aloud. The panel folds when the speech ends, or at a tap.
#pragma once

#include "core/booksystem/sceneitems/speakingitem.h"
#include "engine/display/text.h"

namespace frostfin {

class foldabletext : public speakingitem {
public:
    foldabletext() { pType = "foldabletext"; }

    Ref<Group> build(const ItemSource& source) override;
    /// Builds the element again in the same group, as after a change of language.
    void rebuild();

    /// These three are ignored while the panel moves.
    void toggleText();
    void show(Millis delay = 0ms);
    void hide();
    /// Stays silent while another voice speaks.
    void playAudio();
    void changeText(const std::string& text);

    Ref<Group> pFoldableGroup;
    Ref<Text> pText;  // empty without a paragraph

private:
    void createParagraph();
    void fillPanel(const XmlNode& paragraph);

    Handle pAnimating;
};

}  // namespace frostfin
