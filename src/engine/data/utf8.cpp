/*
 * Handles UTF-8 text by code point, with utf8proc doing the decoding and case mapping. Reading
 * functions share one splitter, which treats an invalid byte as a character of its own; lengths
 * and positions therefore agree for any input. Case mapping and cutting keep such bytes as they
 * are, while decoding replaces them.
 */
#include "engine/data/utf8.h"

#include <utf8proc.h>

#include <optional>

namespace frostfin::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// `bytes` is a view into the text that was split, which must outlive it.
struct Character {
    std::string_view bytes;
    std::optional<char32_t> code;  // absent for an invalid byte
};

std::vector<Character> split(std::string_view text) {
    std::vector<Character> found;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &code);
        // A size that is not positive marks an error. Taking one byte then still moves forward, so
        // the loop ends.
        found.push_back(size > 0 ? Character{text.substr(0, size), code} : Character{text.substr(0, 1)});
        text.remove_prefix(found.back().bytes.size());
    }
    return found;
}

std::string mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    for (const auto& [bytes, code] : split(text)) result += code ? encode(map(*code)) : std::string(bytes);
    return result;
}

}  // namespace

std::size_t length(std::string_view text) {
    return split(text).size();
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const auto& character : split(text)) result.emplace_back(character.bytes);
    return result;
}

std::string substring(std::string_view text, std::size_t first, std::size_t count) {
    const auto all = split(text);
    std::string result;
    // Compares index - first, because first + count could overflow for a huge count.
    for (std::size_t index = first; index < all.size() && index - first < count; ++index) result += all[index].bytes;
    return result;
}

std::string cutToBytes(std::string_view text, std::size_t bytes) {
    std::string result;
    for (const auto& character : split(text)) {
        // Stops before a character that would not fit whole: "aé" cut to 2 bytes gives "a", as é
        // takes two.
        if (result.size() + character.bytes.size() > bytes) break;
        result += character.bytes;
    }
    return result;
}

std::string upper(std::string_view text) {
    return mapped(text, utf8proc_toupper);
}

std::string lower(std::string_view text) {
    return mapped(text, utf8proc_tolower);
}

std::string encode(char32_t character) {
    utf8proc_uint8_t bytes[4];
    // Surrogates and codes above 0x10ffff have no valid encoding and become U+FFFD.
    const auto size = utf8proc_encode_char(utf8proc_codepoint_valid(character) ? character : kReplacement, bytes);
    return {bytes, bytes + size};
}

std::u32string decode(std::string_view text) {
    std::u32string result;
    for (const auto& character : split(text)) result += character.code.value_or(kReplacement);
    return result;
}

}  // namespace frostfin::utf8
