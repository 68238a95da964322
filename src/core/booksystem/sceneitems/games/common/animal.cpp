/*
 * Builds an animal from a skeleton file and an optional sound that share one stem, the folder plus
 * the id. Both newAnimal() overloads end in build(), which keeps size and direction apart: it
 * takes the scale by magnitude only, and signOf() settles the sign of xScale. A card id brings no
 * drawn sign and passes 1, while a dictionary word passes its own xScale.
 */
#include "core/booksystem/sceneitems/games/common/animal.h"

#include "core/libs/spineobject.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

/// The skeletons face the left as drawn.
double signOf(Facing facing, double drawn) {
    switch (facing) {
        case Facing::left: return 1;
        case Facing::right: return -1;
        case Facing::asDrawn: break;
    }
    return drawn < 0 ? -1 : 1;
}

std::optional<Animal> build(const Ref<Group>& parent, const std::string& id, double scale, double sign,
                            const AnimalLook& look) {
    const std::string stem = Animal::kFolder + id;
    Ref<Skeleton> figure = newSpineObject(parent, {.skeletonFile = stem + ".json", .position = look.feet});
    if (!figure) return {};
    figure->xScale = sign * std::abs(scale);
    figure->yScale = std::abs(scale);
    // A skeleton without the idle animation still makes an animal, with no animation started.
    if (figure->findAnimation(look.idle)) figure->setAnimation(0, look.idle, true);
    const std::string call = stem + ".mp3";
    return Animal{.id = id, .figure = figure, .voice = files().exists(call) ? loadSound(call) : Sound()};
}

}  // namespace

std::unique_ptr<SkeletonReading> readAnimalAhead(const std::string& cardId) {
    return readSpineAhead({.skeletonFile = Animal::kFolder + cardId + ".json"});
}

int Animal::call() const {
    return voice ? audio().play(voice) : 0;
}

std::optional<Animal> newAnimal(const Ref<Group>& parent, const std::string& cardId, AnimalLook look) {
    return build(parent, cardId, look.scale, signOf(look.facing, 1), look);
}

std::optional<Animal> newAnimal(const Ref<Group>& parent, const syllabicdiccionary::Traits& word, AnimalLook look) {
    if (!word.spine) return {};
    const double drawn = word.spine->xScale == 0 ? look.scale : word.spine->xScale;
    // The look's scale counts relative to its default of 0.1. A word drawn at -0.2 with correction
    // 1.5 and a default look gets 0.2 * 1.5 * 0.1 / 0.1 = 0.3, so xScale is -0.3 and yScale 0.3.
    return build(parent, word.spine->name, std::abs(drawn) * word.scalecorrection * look.scale / AnimalLook{}.scale,
                 signOf(look.facing, drawn), look);
}

}  // namespace frostfin
