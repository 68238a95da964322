/*
 * Orders words by turning each into a list of integer weights, one or more a letter, and comparing
 * the lists. comesBefore() and isAlphabetical() both rest on alphabeticalKey(), so a change to the
 * weights changes every comparison here.
 */
#include "core/booksystem/sceneitems/games/language/alphabetical.h"

#include <algorithm>
#include <map>

#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

// Each letter weighs four times its code point, so that a letter of its own fits in just after its base letter.
constexpr int kStep = 4, kOwnLetter = 2;

// Holds small letters only, which is enough because the key lowers the word before it looks here.
const std::map<char32_t, std::u32string>& folded() {
    static const std::map<char32_t, std::u32string> table{
        {U'à', U"a"},  {U'á', U"a"}, {U'â', U"a"}, {U'ã', U"a"},  {U'ä', U"a"}, {U'å', U"a"},
        {U'æ', U"ae"}, {U'ç', U"c"}, {U'è', U"e"}, {U'é', U"e"},  {U'ê', U"e"}, {U'ë', U"e"},
        {U'ì', U"i"},  {U'í', U"i"}, {U'î', U"i"}, {U'ï', U"i"},  {U'ò', U"o"}, {U'ó', U"o"},
        {U'ô', U"o"},  {U'õ', U"o"}, {U'ö', U"o"}, {U'ù', U"u"},  {U'ú', U"u"}, {U'û', U"u"},
        {U'ü', U"u"},  {U'ý', U"y"}, {U'ÿ', U"y"}, {U'ß', U"ss"}, {U'œ', U"oe"}};
    return table;
}

}  // namespace

std::vector<int> alphabeticalKey(std::string_view word) {
    std::vector<int> key;
    for (const char32_t letter : utf8::decode(utf8::lower(word))) {
        const auto weigh = [&key](char32_t base, int extra = 0) {
            // For example n, code point 110, weighs 440, ñ weighs 442 and o weighs 444.
            key.push_back(static_cast<int>(base) * kStep + extra);
        };
        if (letter == U'ñ')
            weigh(U'n', kOwnLetter);
        else if (letter == U'ё')
            weigh(U'е', kOwnLetter);
        else if (const auto fold = folded().find(letter); fold != folded().end())
            for (const char32_t base : fold->second) weigh(base);
        else
            weigh(letter);
    }
    return key;
}

bool comesBefore(std::string_view a, std::string_view b) {
    // The lists compare item by item and a prefix comes first, so "sol" stands before "sola".
    return alphabeticalKey(a) < alphabeticalKey(b);
}

bool isAlphabetical(const std::vector<std::string>& words) {
    // Equal neighbours pass, and so does an empty list.
    return std::ranges::is_sorted(words, comesBefore);
}

}  // namespace frostfin::language
