/*
 * Splits text, writes JSON values in a compact table notation for the log, and makes random orders
 * and picks over the numbers 1 to n. Both random functions start from the same ascending list and
 * draw from the generator the caller passes.
 */
#include "core/libs/tablehelper.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/data/json.h"

namespace frostfin {
namespace {

std::vector<int> oneTo(int n) {
    std::vector<int> numbers(std::max(n, 0));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Single quotes are chosen when the text holds double quotes but no single ones, so that no quote
// needs a backslash. With both kinds present, double quotes enclose the text and the inner double
// ones are escaped.
std::string inQuotes(const std::string& text) {
    const bool singly = hasItem(text, '"') && !hasItem(text, '\'');
    const char quote = singly ? '\'' : '"';
    std::string result{quote};
    for (const char c : text) {
        if (c == '\n' || c == quote) result += '\\';
        result += c == '\n' ? 'n' : c;
    }
    return result + quote;
}

bool isBareKey(const std::string& key) {
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !key.empty() && std::ranges::all_of(key, isWordCharacter) && !std::isdigit(key.front());
}

}  // namespace

std::vector<std::string> explode(std::string_view text, std::string_view separator) {
    if (separator.empty()) return {};
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size()))
        pieces.emplace_back(text.substr(0, at));
    // The rest after the last separator is added even when empty: "a,,b" gives "a", "" and "b",
    // "a," gives "a" and "", and an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string tableToString(const Json& table) {
    if (const auto text = table.text()) return inQuotes(*text);
    if (const auto number = table.number()) return fmt::to_string(*number);
    if (!table.isArray() && !table.isObject()) return table.dump();

    std::vector<std::string> entries;
    for (const Json& item : table.items()) entries.push_back(tableToString(item));
    for (const auto& [key, value] : table.members())
        entries.push_back((isBareKey(key) ? key : fmt::format("[{}]", inQuotes(key))) + "=" + tableToString(value));
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

std::vector<int> unsortedTable(int n, Random& random) {
    std::vector<int> order = oneTo(n);
    // A pass can end in the order it began with, as when both of two numbers stay in place, so
    // passes repeat until the order is no longer ascending. Lists of fewer than two are always
    // sorted and would loop forever without the check on n.
    while (n > 1 && std::ranges::is_sorted(order))
        for (int i = 0; i < n - 1; ++i) std::swap(order[i], order[random.between(i, n - 1)]);
    return order;
}

// Listing the free numbers first makes one draw enough, however many are taken: with 1 and 3 taken
// and n = 4, the pick is between 2 and 4. Taken numbers outside the range or repeated do no harm.
std::optional<int> randomNotRepeated(const std::vector<int>& taken, int n, Random& random) {
    std::vector<int> free = oneTo(n);
    std::erase_if(free, [&](int number) { return hasItem(taken, number); });
    if (free.empty()) return {};
    return random.pick(free);
}

}  // namespace frostfin
