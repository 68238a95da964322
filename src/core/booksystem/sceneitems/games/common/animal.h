// An animal on a game's page, drawn as its card draws it: the card's skeleton standing on its feet at the scale
// that the dictionary or the game gives, facing the way it is asked to, idling, and with its call.
// Games make their characters, shop animals and hidden animals with it, from a card id or a dictionary word.
#pragma once

#include "core/libs/syllabicdiccionary.h"
#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin {

class gameabstract;

enum class Facing { asDrawn, left, right };

struct AnimalLook {
    double scale = 0.1;  // of the skeleton, which stands 2500 to 3000 units tall
    Facing facing = Facing::asDrawn;
    Point feet;  // where it stands, in the parent
    std::string idle = "idle";
};

struct Animal {
    static constexpr char kFolder[] = "resource/album/tradingcards/animals/";

    /// Plays its call, if it has one. Returns the channel, or 0.
    int call() const;

    std::string id;  // the card's
    Ref<Skeleton> figure;
    Sound voice;  // empty for an animal that has no call
};

/// The card's animal. Absent, and reported, when the card has no skeleton.
std::optional<Animal> newAnimal(const Ref<Group>& parent, const std::string& cardId, AnimalLook look = {});
/// Reads the card's animal a part at each `advance`, so that a game can ready the next one over a few frames: while
/// the reading lives, `newAnimal` shares what it read.
std::unique_ptr<SkeletonReading> readAnimalAhead(const std::string& cardId);
/// A dictionary word's animal, at the word's scale correction and facing as the dictionary draws it unless the look
/// says otherwise. Absent for a word that is no animal. However its entry is signed, it never stands on its head.
std::optional<Animal> newAnimal(const Ref<Group>& parent, const syllabicdiccionary::Traits& word, AnimalLook look = {});

}  // namespace frostfin
