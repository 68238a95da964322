// Texts by character rather than by byte. An invalid byte counts as one character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frostfin::utf8 {

std::size_t length(std::string_view text);
std::vector<std::string> characters(std::string_view text);
/// `count` characters from the one at `first`, which counts from 0.
std::string substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
/// The whole characters that fit into so many bytes.
std::string cutToBytes(std::string_view text, std::size_t bytes);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
std::string encode(char32_t character);
/// An invalid byte becomes U+FFFD.
std::u32string decode(std::string_view text);

}  // namespace frostfin::utf8
