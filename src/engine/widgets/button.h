// A push button of a fixed size, centred on its position: a picture, a pressed picture and a label, each optional.
// It only shows the press. Touches and taps go on to its own listeners and its groups, unless it is disabled.
#pragma once

#include "engine/display/image.h"
#include "engine/display/text.h"

namespace frostfin {

struct ButtonOptions {
    Size size;
    std::string image, pressedImage;  // without an image it shows its label alone
    Directory directory = Directory::resource;
    std::string label, font;
    double fontSize = 12;
    Align align = Align::center;
    Color labelColor = kWhite, pressedLabelColor = kWhite;
};

class Button : public Group {
public:
    explicit Button(ButtonOptions options) : pOptions(std::move(options)) {}
    void init();

    const std::string& label() const { return pLabel->text(); }
    void setLabel(std::string label) { pLabel->setText(std::move(label)); }
    bool isEnabled() const { return pIsEnabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pIsPressed; }

private:
    Ref<Image> newFace(const std::string& file);
    void follow(int touchId);
    void showPressed(bool pressed);

    ButtonOptions pOptions;
    Ref<Image> pFace, pPressedFace;
    Ref<Text> pLabel;
    Handle pFollowing;
    bool pIsEnabled = true, pIsPressed = false;
};

inline Ref<Button> newButton(const Ref<Group>& parent, ButtonOptions options) {
    return make<Button>(parent, std::move(options));
}

}  // namespace frostfin
