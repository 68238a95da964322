// The colour buttons of the painting games: round swatches in a ring, one of them selected. The child presses one
// to paint with its colour from then on; the selection carries over from round to round.
#pragma once

#include "core/libs/xmlparser.h"
#include "engine/display/image.h"

namespace frostfin {

class gameabstract;

class Palette {
public:
    static constexpr double kSwatchRadius = 42;
    static constexpr Point kSwatchOffset{3, -3};  // from the ring's middle, where its shine leaves room

    struct Button {
        Ref<Group> group;  // centred on its place
        Ref<Image> ring, selectedRing;
        Color color;
        int pId = 0;  // from 1, in the order of the colours
    };
    struct Rings {
        XmlNode plain, selected;  // pictures of the game's folder, with @width and @height
    };

    /// One button a colour at its place, in `parent`; the first is selected. A press answers while input is open.
    Palette(gameabstract& game, const Ref<Group>& parent, const std::vector<std::pair<Color, Point>>& colours,
            const Rings& rings, std::function<void(const Button&)> onSelect = {});
    Palette(const Palette&) = delete;

    void select(int id);
    const Button& selected() const { return pButtons.at(pSelected - 1); }
    const std::vector<Button>& buttons() const { return pButtons; }

private:
    std::vector<Button> pButtons;
    int pSelected = 1;
    std::function<void(const Button&)> pOnSelect;
};

}  // namespace frostfin
