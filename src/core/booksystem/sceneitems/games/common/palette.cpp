/*
 * Builds one swatch button a colour and keeps a single one marked as selected. The constructor and
 * a released press both go through the same selecting method, which swaps the ring pictures and
 * then hands the chosen button to the callback.
 */
#include "core/booksystem/sceneitems/games/common/palette.h"

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/pressandspring.h"
#include "engine/display/shapes.h"

namespace frostfin {

Palette::Palette(gameabstract& game, const Ref<Group>& parent, const std::vector<std::pair<Color, Point>>& colours,
                 const Rings& rings, std::function<void(const Button&)> onSelect)
    : pOnSelect(std::move(onSelect)) {
    for (const auto& [color, place] : colours) {
        Button button{.group = newGroup(parent), .color = color, .pId = static_cast<int>(pButtons.size()) + 1};
        button.group->setPosition(place);
        newCircle(button.group, kSwatchOffset, kSwatchRadius, color);
        button.ring = game.newPicture(rings.plain, button.group);
        button.selectedRing = game.newPicture(rings.selected, button.group);
        for (const auto& ring : {button.ring, button.selectedRing}) ring->setPosition({});
        // The id is captured and not the button, which is a local copied into the list below. A
        // press on the selected button is refused, so it doesn't report the same choice again.
        game.onTouch(button.group, pressListener({.isEnabled = [this, id = button.pId] { return id != pSelected; },
                                                  .onRelease = [this, id = button.pId] { select(id); }}));
        pButtons.push_back(button);
    }
    // The callback therefore already runs during construction. With no colours it is skipped,
    // since the clamp needs an upper bound of at least 1.
    if (!pButtons.empty()) select(1);
}

void Palette::select(int id) {
    // With five colours, 0 becomes 1 and 9 becomes 5.
    pSelected = std::clamp(id, 1, static_cast<int>(pButtons.size()));
    for (const Button& button : pButtons) {
        const bool isSelected = button.pId == pSelected;
        button.selectedRing->isVisible = isSelected;
        button.ring->isVisible = !isSelected;
    }
    if (pOnSelect) pOnSelect(selected());
}

}  // namespace frostfin
