// The card catalogue, and the factory that draws a card face up or face down at any scale.
// The album, the chest, the map and the arcade games all get their cards here.
#pragma once

#include "core/libs/xmlparser.h"
#include "engine/display/displayobject.h"

namespace frostfin {

class Emitter;

/// Centred on its origin.
class tradingcard : public Group {
public:
    std::optional<std::string> pType;  // its rarity: "golden" or "diamond"
    Ref<Emitter> pEmitter;             // the sparkle of a rare card
};

/// How a card is won: in its game, by clearing its continent or all six, or with coins.
enum class CardKind { game, diamond, final, extra };

struct CardOptions {
    bool back = true;
    double scale = 1;
    bool mark = true;  // the question mark on a back
};

namespace albumhelper {

/// Reads the catalogue anew. The other functions do so by themselves when it is not loaded yet.
void init();
/// The catalogue's document node.
XmlNode getXMLCards();
/// The `card` elements, in the album's order.
std::vector<XmlNode> catalogue();

CardKind kindOf(const XmlNode& card);
/// The current player has the card, or it is an extra and this edition gives those away.
bool isFaceUp(const XmlNode& card);

/// Empty when the catalogue has no such card.
Ref<tradingcard> getCardById(const Ref<Group>& parent, const std::string& id, CardOptions options = {});
Ref<tradingcard> createCard(const Ref<Group>& parent, const XmlNode& card, CardOptions options = {});

}  // namespace albumhelper
}  // namespace frostfin
