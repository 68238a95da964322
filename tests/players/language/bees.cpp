#include "core/booksystem/sceneitems/games/language/letterwordsyllable.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"
#include "reading.h"

namespace frostfin {
namespace {

using language::letterwordsyllable;

/// The gapped word with its one run of gaps filled by the text, if the gaps are as many as the text's letters.
std::optional<std::string> filled(const std::string& gapped, const std::string& text) {
    const auto start = gapped.find('_');
    if (start == std::string::npos) return {};
    const auto end = gapped.find_first_not_of('_', start);
    const std::size_t count = (end == std::string::npos ? gapped.size() : end) - start;
    if (count != utf8::length(text) || gapped.find('_', start + count) != std::string::npos) return {};
    return gapped.substr(0, start) + text + gapped.substr(start + count);
}

/// The flowers as the child reads them: the one all in gaps says how long the word is, and the bee with a word of
/// that length is the word; each bee then goes where it fills the gaps to make that word.
std::vector<std::pair<Ref<DisplayObject>, Ref<DisplayObject>>> study(const letterwordsyllable& game) {
    std::string word;
    for (const auto& flower : game.pBlanks) {
        const std::string gapped = readGapped(flower.row);
        if (gapped.find_first_not_of('_') != std::string::npos) continue;
        for (const auto& bee : game.pPuzzlePieces)
            if (utf8::length(read(bee.group)) == gapped.size()) word = read(bee.group);
    }
    std::vector<std::pair<Ref<DisplayObject>, Ref<DisplayObject>>> moves;
    for (const auto& bee : game.pPuzzlePieces)
        for (const auto& flower : game.pBlanks)
            if (filled(readGapped(flower.row), read(bee.group)) == word) moves.emplace_back(bee.pImage, flower.spot);
    return moves;
}

Point landingOf(const Ref<DisplayObject>& spot) {
    return spot->localToContent({});
}

void play(Child& child, letterwordsyllable& game) {
    bool mistaken = false;
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        const auto moves = study(game);
        child.expect(moves.size() == letterwordsyllable::kBees, "each bee has one flower that it completes");
        if (!std::exchange(mistaken, true)) {
            child.makeMistake([&] { child.drag(Child::centreOf(moves[0].first), landingOf(moves[1].second)); });
            child.waitForTurn();
            child.run(letterwordsyllable::kHome);  // the bee is still on its way home
        }
        for (const auto& [bee, flower] : moves) {
            child.drag(Child::centreOf(bee), landingOf(flower));
            child.run(300ms);
            if (bee == moves.front().first) child.midPlay();
        }
        child.waitFor([&] { return game.pGameFinished || child.isGameOver(); }, "the round to end");
        for (const auto& flower : game.pBlanks)
            child.expect(readGapped(flower.row).find('_') == std::string::npos, "every flower shows the whole word");
    }
}

const Autoplayer autoplayer("language.letterwordsyllable", play);

}  // namespace
}  // namespace frostfin
