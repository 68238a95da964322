// The action strings in which a book writes its behaviour, such as "tap:(show,[star|moon],[500|200])":
// on this event, run this callback on these targets with these parameters. Nothing in them is trimmed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frostfin {

struct ActionRecord {
    std::string event, callback;
    std::vector<std::string> affected;  // the targets' ids
    std::vector<std::string> params;

    bool operator==(const ActionRecord&) const = default;

    // A parameter by its position, from 1.
    std::optional<std::string> text(std::size_t position) const;
    std::optional<double> number(std::size_t position) const;
    bool flag(std::size_t position) const { return text(position) == "true"; }
};

/// An action that lists no targets takes its source's id, if there is one. A malformed action is logged and skipped.
std::vector<ActionRecord> parseActions(const std::optional<std::string>& sourceId, std::string_view actions);
std::string actionsToString(const std::vector<ActionRecord>& actions);

}  // namespace frostfin
