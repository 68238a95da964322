// A text with an optional drop shadow and outline, which follow when the text changes.
#pragma once

#include "engine/display/text.h"

namespace frostfin {

struct TextShadow {
    Color color = kBlack.withAlpha(0.5);
    double angle = 45;
    double distance = 3;
};

struct TextStroke {
    Color strokeColor = kBlack;
    double width = 1;
};

struct TextEffects {
    std::optional<TextShadow> shadow;
    std::optional<TextStroke> stroke;
};

class AdvancedTextObject : public Group {
public:
    AdvancedTextObject(TextOptions options, TextEffects effects);
    void init();

    const std::string& text() const { return pOptions.text; }
    const Ref<Text>& mainText() const { return pMain; }
    void changeText(const std::string& text);
    void changeText(int number) { changeText(std::to_string(number)); }
    /// Colours the main text only.
    void setTextColor(Color color);
    void setFillColor(Color color) { setTextColor(color); }
    /// Replaces the outline, which lies between the shadow and the main text.
    void setStroke(const TextStroke& stroke);

private:
    Ref<Text> addCopy(const Ref<Group>& parent, Point offset, Color color);

    TextOptions pOptions;
    TextEffects pEffects;
    Ref<Text> pMain;
    Ref<Group> pOutline;
    std::vector<Ref<Text>> pCopies;  // the main text among them
};

/// The options' x and y place the whole group, which is anchored on its children.
Ref<AdvancedTextObject> newAdvancedText(const Ref<Group>& parent, TextOptions options, TextEffects effects = {});

}  // namespace frostfin
