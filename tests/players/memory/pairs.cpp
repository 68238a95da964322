// Pairs: the child remembers each face that it has seen turned up, and turns a known pair whenever it has one.
#include "core/booksystem/sceneitems/games/memory/memory.h"
#include "core/globals.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "engine/display/image.h"

namespace frostfin {
namespace {

using memory::memory;

/// The picture on a card's face, which the child sees once the card is up.
std::string faceOf(const Ref<FlipCard>& card) {
    for (const Ref<DisplayObject>& part : card->face()->children())
        if (const Ref<Image> picture = part.as<Image>(); picture && picture->file().starts_with("books/common/"))
            return picture->file();
    // An empty name is also how Memory marks a card not yet seen, so turn() refuses it as a face.
    return {};
}

// What the child knows of one grid. A card's place is its index in cards, faces and matched alike;
// a face stays empty until turn() has seen it.
class Memory {
public:
    Memory(Child& child, memory& game) : child(child), game(game), cards(game.pGrid->cards()) {}

    void playRound() {
        while (std::ranges::count(matched, true) < std::ssize(cards)) {
            child.waitForTurn();
            // A pair already seen goes first. Without one, some unmatched card is still unseen,
            // provided that each face lies on at least two cards, and the unchecked unknown()
            // below relies on that.
            if (const auto pair = knownPair()) {
                turnPair(pair->first, pair->second);
                continue;
            }
            // Needs two unlike faces already seen, so it comes after a first failed try. With A B
            // A B, places 0 and 1 are turned, then turned again here as the mistake; next, 2 finds
            // its partner 0.
            if (const auto different = knownDifferent(); different && !mistakeMade) {
                mistakeMade = true;
                child.makeMistake([&] { turn(different->first), turn(different->second); });
                child.run(1500ms);
                continue;
            }
            const int first = *unknown();
            turn(first);
            // Asked only after the turn, which records the face: partnerOf() compares it, and
            // unknown() then gives another place than first.
            const auto partner = partnerOf(first);
            const int second = partner ? *partner : *unknown();
            turn(second);
            if (game.pIteration == 2) child.midPlay();  // two faces up
            if (faces[first] == faces[second]) {
                matched[first] = matched[second] = true;
                child.expect(game.pGrid->isMatched(cards[first]), "two like faces stay up");
            }
            child.run(1500ms);
        }
    }

    bool mistakeMade = false;

private:
    void turn(int place) {
        // The card may still be moving from an earlier turn.
        child.waitFor([&] { return !cards[place]->isTurning(); }, "the card to lie still");
        child.tap(cards[place]);
        child.run(350ms);
        child.expect(cards[place]->showsFace(), "a tapped card shows its face");
        faces[place] = faceOf(cards[place]);
        child.expect(!faces[place].empty(), "a face shows a picture");
    }

    void turnPair(int first, int second) {
        // Read before the first tap, so that the pair's coins show as a gain.
        const int coins = gUsersManager->getCurrentUserCoins();
        turn(first);
        turn(second);
        matched[first] = matched[second] = true;
        child.run(1500ms);
        child.expect(gUsersManager->getCurrentUserCoins() >= coins + memory::kCoinsPerPair, "a pair pays its coins");
    }

    std::optional<std::pair<int, int>> knownPair() const {
        for (int a = 0; a < std::ssize(cards); ++a)
            for (int b = a + 1; b < std::ssize(cards); ++b)
                if (!matched[a] && !matched[b] && !faces[a].empty() && faces[a] == faces[b]) return std::pair{a, b};
        return {};
    }
    std::optional<std::pair<int, int>> knownDifferent() const {
        for (int a = 0; a < std::ssize(cards); ++a)
            for (int b = a + 1; b < std::ssize(cards); ++b)
                if (!matched[a] && !matched[b] && !faces[a].empty() && !faces[b].empty() && faces[a] != faces[b])
                    return std::pair{a, b};
        return {};
    }
    std::optional<int> unknown() const {
        // Matched cards need no test here, since each has been turned and so has a face.
        for (int place = 0; place < std::ssize(cards); ++place)
            if (faces[place].empty()) return place;
        return {};
    }
    std::optional<int> partnerOf(int place) const {
        // The face at place must be known, or unseen cards would match it as equally empty.
        for (int other = 0; other < std::ssize(cards); ++other)
            if (other != place && !matched[other] && faces[other] == faces[place]) return other;
        return {};
    }

    Child& child;
    memory& game;
    // Must stay declared before faces and matched, which take their size from it.
    std::vector<Ref<FlipCard>> cards;
    std::vector<std::string> faces = std::vector<std::string>(cards.size());
    std::vector<bool> matched = std::vector<bool>(cards.size());
};

void play(Child& child, memory& game) {
    // Kept outside the loop because each round gets a new Memory, while the mistake is made once
    // in the whole game.
    bool mistakeMade = false;
    for (int round = 1; !child.isGameOver(); ++round) {
        child.waitFor([&] { return child.isGameOver() || (game.pIteration == round && game.isInputOpen()); },
                      "the next grid");
        if (child.isGameOver()) break;
        // Built after the wait, since it takes its cards from the grid as it is at that moment.
        Memory memory(child, game);
        memory.mistakeMade = mistakeMade;
        memory.playRound();
        mistakeMade = memory.mistakeMade;
    }
    child.expect(mistakeMade, "two unlike faces were turned once");
}

const Autoplayer autoplayer("memory.memory", play);

}  // namespace
}  // namespace frostfin
