/*
 * Builds the effects out of plain copies of one text, stacked in a group: the shadow at the back,
 * then the outline, then the main text. Every copy is listed in pCopies, which is how a change of
 * wording reaches them all.
 */
#include "core/libs/advancedtext.h"

namespace frostfin {

AdvancedTextObject::AdvancedTextObject(TextOptions options, TextEffects effects)
    : pOptions(std::move(options)), pEffects(effects) {
    anchorChildren = true;
    setPosition({pOptions.x, pOptions.y});
}

void AdvancedTextObject::init() {
    if (const auto& shadow = pEffects.shadow)
        addCopy(self<Group>(), polar(shadow->distance, shadow->angle), shadow->color);
    pMain = addCopy(self<Group>(), {}, pOptions.color);
    if (pEffects.stroke) setStroke(*pEffects.stroke);
}

void AdvancedTextObject::setStroke(const TextStroke& stroke) {
    discard(pOutline);
    // Copies that went with the old outline must leave the list too, or changeText would go on
    // writing to removed objects.
    std::erase_if(pCopies, [](const auto& copy) { return copy->isRemoved(); });
    pOutline = newGroup(self<Group>());
    // A width of 2 puts copies at (2, 0), (-2, 0), (0, 2) and (0, -2).
    for (const Point side : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        addCopy(pOutline, side * stroke.width, stroke.strokeColor);
    // The new outline was added last and would otherwise cover the main text.
    pMain->toFront();
}

void AdvancedTextObject::changeText(const std::string& text) {
    pOptions.text = text;
    for (const auto& copy : pCopies) copy->setText(text);
}

void AdvancedTextObject::setTextColor(Color color) {
    pMain->color = color;
}

Ref<Text> AdvancedTextObject::addCopy(const Ref<Group>& parent, Point offset, Color color) {
    const auto& copy = pCopies.emplace_back(newText(parent, pOptions));
    // The group already stands at the options' x and y, so a copy is placed by its offset alone.
    copy->setPosition(offset);
    copy->color = color;
    return copy;
}

Ref<AdvancedTextObject> newAdvancedText(const Ref<Group>& parent, TextOptions options, TextEffects effects) {
    return make<AdvancedTextObject>(parent, std::move(options), effects);
}

}  // namespace frostfin
