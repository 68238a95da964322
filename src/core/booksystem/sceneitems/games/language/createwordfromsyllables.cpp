/*
 * Deals a word as a picture, a row of blanks and a tile for each syllable in a shuffled place.
 * dealRound stores the word in `pWord` first, because the other steps and later taps on the
 * picture read it from there.
 */
#include "core/booksystem/sceneitems/games/language/createwordfromsyllables.h"

#include "core/booksystem/sceneitems/games/common/layout.h"

namespace frostfin::language {
namespace {

const ItemRegistration<createwordfromsyllables> registration("language.createwordfromsyllables");

constexpr std::size_t kFewestSyllables = 2, kMostSyllables = 3;

}  // namespace

Ref<Group> createwordfromsyllables::build(const ItemSource& source) {
    beforeBuild(source);
    pPositions = positionsOf(pItemXML.required("buttonspositions"));
    // Capping the syllables at the number of places lets dealPieces index the places by syllable:
    // with two places, words of three syllables are left out.
    pDiccionary = newWordPool({.hasImage = true,
                               .minsyllables = kFewestSyllables,
                               .maxsyllables = std::min(kMostSyllables, pPositions.size())});
    return pDisplayGroup;
}

void createwordfromsyllables::dealRound() {
    pWord = pDiccionary.next();
    showPicture();
    layBlanks();
    dealPieces();
    playAudio();
}

void createwordfromsyllables::showPicture() {
    pObjectImage = newWordPicture(pRoundGroup, pWord, pointOf(pItemXML.required("imageposition")));
    onTap(pObjectImage, [this] { playAudio(); });
}

void createwordfromsyllables::layBlanks() {
    const XmlNode row = pItemXML.required("blankspace");
    const double step = row.requiredNumber("width") + row.requiredNumber("pixelsbetweensyllables");
    const int count = getLength(pWord.syllables);
    // The row is centred on its position: with a step of 100, three blanks stand at -100, 0 and
    // 100, and two at -50 and 50.
    for (int i = 0; i < count; ++i)
        addBlank(pWord.syllables[i], row.position() + Point{(i - (count - 1) / 2.0) * step, 0});
}

void createwordfromsyllables::dealPieces() {
    const std::vector<Point> homes = unsortTable(pPositions);
    for (std::size_t i = 0; i < pWord.syllables.size(); ++i)
        addPiece(newTile(pItemXML.required("textstyle"), pWord.syllables[i]), pWord.syllables[i], homes[i]);
}

}  // namespace frostfin::language
