// List helpers: removal, splitting, serialising, random choice, and the shuffles,
// which never leave a list of two or more elements in the order it came in.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace frostfin {

class Json;

/// Removes the first occurrence and returns the index it had.
template <class T>
std::optional<std::size_t> removeItem(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return {};
    const auto index = static_cast<std::size_t>(found - list.begin());
    list.erase(found);
    return index;
}

template <class List, class T>
bool hasItem(const List& list, const T& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

inline bool mentions(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Appends b to a.
template <class T>
std::vector<T>& merge(std::vector<T>& a, std::type_identity_t<std::vector<T>> b) {
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    return a;
}

int getLength(const auto& table) {
    return static_cast<int>(std::size(table));
}

/// The pieces between separators, empty ones included. Only an empty separator gives no piece at all.
std::vector<std::string> explode(std::string_view text, std::string_view separator);

/// For the log, as in {1,2} or {name="koala",["two words"]=true}.
std::string tableToString(const Json& table);

/// The numbers 1 to n in a random order.
std::vector<int> unsortedTable(int n, Random& random = rng());

/// A shuffled copy, as a vector.
template <class List>
auto unsortTable(const List& list, Random& random = rng()) {
    std::vector<std::iter_value_t<decltype(std::begin(list))>> shuffled;
    for (const int position : unsortedTable(getLength(list), random))
        shuffled.push_back(*std::next(std::begin(list), position - 1));
    return shuffled;
}

/// A number from 1 to n that is not taken; absent when all are.
std::optional<int> randomNotRepeated(const std::vector<int>& taken, int n, Random& random = rng());

}  // namespace frostfin
