// Alphabetical order as a child learns it in each of the app's languages: capitals and small letters alike, accents
// set aside (Á with A), except that Ñ comes after N and Ё after Е, as letters of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frostfin::language {

/// Words with equal keys are equal in that order.
std::vector<int> alphabeticalKey(std::string_view word);
bool comesBefore(std::string_view a, std::string_view b);
/// Each word comes before or with the next.
bool isAlphabetical(const std::vector<std::string>& words);

}  // namespace frostfin::language
