/*
 * Turns action strings into records and records back into strings. A string is cut at ";" into
 * actions, each action at ":" into event and call, and the inside of the call's parentheses at ","
 * into callback, targets and parameters. A piece that does not fit this shape yields no record,
 * while the pieces around it still count.
 */
#include "core/booksystem/actionstring.h"

#include <fmt/format.h>

#include "core/libs/tablehelper.h"
#include "core/libs/xmlparser.h"
#include "engine/base/log.h"

namespace frostfin {
namespace {

/// The inside of the first parenthesis that is closed.
std::optional<std::string_view> firstBalancedGroup(std::string_view call) {
    std::vector<std::size_t> open;
    std::size_t first = call.npos, last = 0;
    for (std::size_t i = 0; i < call.size(); ++i) {
        if (call[i] == '(') open.push_back(i);
        if (call[i] != ')' || open.empty()) continue;
        // The leftmost parenthesis that gets closed wins. In "((a)b)" the inner pair is noted
        // first, then the outer one replaces it and gives "(a)b"; in "((a)" only the inner pair
        // closes and gives "a".
        if (open.back() < first) first = open.back(), last = i;
        open.pop_back();
    }
    if (first == call.npos) return {};
    return call.substr(first + 1, last - first - 1);
}

/// Whatever stands first and last is taken for the brackets.
std::vector<std::string> parseList(std::string_view list) {
    // "[star|moon]" gives star and moon. An empty list has to be caught first, because substr(1)
    // on it would throw.
    return explode(list.size() < 2 ? "" : list.substr(1, list.size() - 2), "|");
}

std::optional<ActionRecord> parseAction(const std::optional<std::string>& sourceId, std::string_view text) {
    const auto halves = explode(text, ":");
    // Only the text up to a second ":" is looked at, so a colon inside the call cuts off its
    // closing parenthesis and makes the action malformed.
    const auto call = halves.size() < 2 ? std::nullopt : firstBalancedGroup(halves[1]);
    if (!call) return {};

    const auto parts = explode(*call, ",");
    ActionRecord action{halves[0], parts[0]};
    if (parts.size() > 1)
        action.affected = parseList(parts[1]);
    else if (sourceId)
        action.affected = {*sourceId};
    if (parts.size() > 2) action.params = parseList(parts[2]);
    return action;
}

std::string listToString(const std::vector<std::string>& list) {
    return list.empty() ? "" : fmt::format(",[{}]", fmt::join(list, "|"));
}

}  // namespace

std::optional<std::string> ActionRecord::text(std::size_t position) const {
    // With parameters 500 and 200, position 2 gives "200" and position 3 nothing. Position 0 is
    // not allowed: the subtraction wraps round and at() throws.
    if (position > params.size()) return {};
    return params.at(position - 1);
}

std::optional<double> ActionRecord::number(std::size_t position) const {
    return toNumber(text(position).value_or(""));
}

std::vector<ActionRecord> parseActions(const std::optional<std::string>& sourceId, std::string_view actions) {
    std::vector<ActionRecord> parsed;
    const auto pieces = explode(actions, ";");
    for (const std::string& piece : pieces)
        if (auto action = parseAction(sourceId, piece)) parsed.push_back(std::move(*action));
    // Once a string, not once a piece: the line quotes all of it.
    if (parsed.size() < pieces.size()) logLine("Syntax Error in Actions: {}", actions);
    return parsed;
}

std::string actionsToString(const std::vector<ActionRecord>& actions) {
    std::vector<std::string> pieces;
    for (const auto& [event, callback, affected, params] : actions)
        pieces.push_back(fmt::format("{}:({}{}{})", event, callback, listToString(affected), listToString(params)));
    return fmt::format("{}", fmt::join(pieces, ";"));
}

}  // namespace frostfin
