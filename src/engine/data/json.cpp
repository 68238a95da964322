/*
 * Reads JSON text with a small recursive parser and writes it through nlohmann's ordered_json.
 * Parsing runs over one shared position: each reading step moves it forward, and the first failure
 * returns false through all levels, so a caller gets a whole value or none. Values are then
 * queried through accessors that answer a wrong type or a missing member with an absent optional
 * or a shared empty value. Writing converts the value tree recursively before it is dumped.
 */
#include "engine/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/utf8.h"

namespace frostfin {
namespace {

using Parsed = nlohmann::ordered_json;

// The outermost array or object is read at depth 0, so 100 nested levels pass and the 101st is
// refused.
constexpr int kDeepestNesting = 100;
// Up to here a double holds each whole number exactly; 2^53 + 1 already rounds to 2^53.
constexpr double kLargestExactInteger = 0x1p53;

// The accessors return references, so they need something lasting to refer to when there is no
// value. This is what lets json["a"]["b"] read as null when "a" is missing.
const Json kNull;
const Json::Array kNoItems;
const Json::Object kNoMembers;

// NaN fails the first test, as it equals nothing, and infinity fails the second for any finite
// limit.
bool isWhole(double number, double largest) {
    return std::trunc(number) == number && std::abs(number) <= largest;
}

/// Reads the text straight into values: a skeleton has thousands of numbers, and the album dozens of skeletons.
/// It takes what the standard allows, and nothing else.
class Reader {
public:
    explicit Reader(std::string_view text) : pAt(text.data()), pEnd(text.data() + text.size()) {}

    std::optional<Json> document() {
        Json value;
        if (!read(value, 0)) return std::nullopt;
        skipSpace();
        // Only white space may follow the value, so `1 2` is malformed.
        return pAt == pEnd ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    void skipSpace() {
        while (pAt != pEnd && (*pAt == ' ' || *pAt == '\n' || *pAt == '\r' || *pAt == '\t')) ++pAt;
    }

    bool take(char wanted) {
        skipSpace();
        if (pAt == pEnd || *pAt != wanted) return false;
        ++pAt;
        return true;
    }

    // Skips no space, unlike `take`: readEscape uses it inside a string, where a space between the
    // two halves of a pair is an error.
    bool takeWord(std::string_view word) {
        if (static_cast<std::size_t>(pEnd - pAt) < word.size() || std::string_view(pAt, word.size()) != word)
            return false;
        pAt += word.size();
        return true;
    }

    // Copying and freeing a value both recurse, hence the limit.
    bool read(Json& value, int depth) {
        skipSpace();
        if (pAt == pEnd) return false;
        switch (*pAt) {
            case '{': return depth < kDeepestNesting && readObject(value, depth + 1);
            case '[': return depth < kDeepestNesting && readArray(value, depth + 1);
            case '"': {
                std::string text;
                if (!readString(text)) return false;
                value = std::move(text);
                return true;
            }
            // The comma makes the result true once the value is stored, which matters for the word
            // `false` below.
            case 't': return takeWord("true") && (value = true, true);
            case 'f': return takeWord("false") && (value = false, true);
            // Nothing is stored: each caller passes a fresh value, which is null already.
            case 'n': return takeWord("null");
            default: return readNumber(value);
        }
    }

    bool readArray(Json& value, int depth) {
        ++pAt;
        Json::Array items;
        if (!take(']')) {
            do {
                // The element is read in place. After a comma another one must follow, so `[1,]`
                // fails when read meets the bracket.
                if (!read(items.emplace_back(), depth)) return false;
            } while (take(','));
            if (!take(']')) return false;
        }
        value = std::move(items);
        return true;
    }

    bool readObject(Json& value, int depth) {
        ++pAt;
        value = Json::Object();
        if (take('}')) return true;
        do {
            std::string key;
            Json member;
            skipSpace();
            if (pAt == pEnd || *pAt != '"' || !readString(key) || !take(':') || !read(member, depth)) return false;
            // A repeated key keeps its first place and takes the last value: {"a":1,"b":2,"a":3}
            // gives a = 3, then b = 2.
            value.set(key, std::move(member));
        } while (take(','));
        return take('}');
    }

    // Checks the grammar first and converts afterwards, because from_chars alone would also accept
    // `01`, `1.` or `inf`.
    bool readNumber(Json& value) {
        const char* const first = pAt;
        const auto digits = [&] {
            const char* const from = pAt;
            while (pAt != pEnd && *pAt >= '0' && *pAt <= '9') ++pAt;
            return pAt != from;
        };
        if (pAt != pEnd && *pAt == '-') ++pAt;
        // A leading zero stands alone. In `012` the number ends after the 0, and the caller then
        // fails on the 1.
        if (pAt != pEnd && *pAt == '0')
            ++pAt;
        else if (!digits())
            return false;
        // The comma steps over the point before digits() runs, so at least one digit must follow
        // it.
        if (pAt != pEnd && *pAt == '.' && (++pAt, !digits())) return false;
        if (pAt != pEnd && (*pAt == 'e' || *pAt == 'E')) {
            ++pAt;
            if (pAt != pEnd && (*pAt == '+' || *pAt == '-')) ++pAt;
            if (!digits()) return false;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, pAt, number);
        // from_chars reports 1e999 and 1e-999 alike and leaves `number` unchanged; strtod tells
        // them apart by returning infinity for the first.
        if (error == std::errc::result_out_of_range) {
            // Too small a number reads as zero; too large a one is refused.
            number = std::strtod(std::string(first, pAt).c_str(), nullptr);
            if (std::isinf(number)) return false;
        } else if (error != std::errc() || end != pAt) {
            return false;
        }
        value = number;
        return true;
    }

    bool readHex(std::uint32_t& code) {
        if (pEnd - pAt < 4) return false;
        const auto [end, error] = std::from_chars(pAt, pAt + 4, code, 16);
        // from_chars stops at the first character that is no hex digit, so `12g4` ends early and
        // is refused.
        if (error != std::errc() || end != pAt + 4) return false;
        pAt += 4;
        return true;
    }

    bool readEscape(std::string& text) {
        if (pAt == pEnd) return false;
        const char escaped = *pAt++;
        // The two strings pair up by index: `n` is at 5 in the first, and the line feed at 5 in
        // the second.
        constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
        if (const auto found = kFrom.find(escaped); found != std::string_view::npos) {
            text += kTo[found];
            return true;
        }
        std::uint32_t code = 0;
        if (escaped != 'u' || !readHex(code)) return false;
        // The second half of a surrogate pair means nothing without the first.
        if (code >= 0xdc00 && code <= 0xdfff) return false;
        if (code >= 0xd800 && code <= 0xdbff) {
            std::uint32_t low = 0;
            if (!takeWord("\\u") || !readHex(low) || low < 0xdc00 || low > 0xdfff) return false;
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        text += utf8::encode(static_cast<char32_t>(code));
        return true;
    }

    /// The bytes after a leading one that make a whole character, or 0 for a bad one.
    std::size_t characterLength() const {
        const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(pAt[i]); };
        const auto follows = [&](std::ptrdiff_t i, unsigned lowest = 0x80, unsigned highest = 0xbf) {
            // The bound is tested before the byte is read, so a character cut off by the end of
            // the text counts as bad.
            return i < pEnd - pAt && byte(i) >= lowest && byte(i) <= highest;
        };
        const unsigned lead = byte(0);
        if (lead < 0x80) return 1;
        if (lead >= 0xc2 && lead <= 0xdf) return follows(1) ? 2 : 0;
        if (lead >= 0xe0 && lead <= 0xef) {
            // The narrower ranges refuse overlong forms after 0xe0 and surrogates after 0xed.
            const bool second = lead == 0xe0 ? follows(1, 0xa0) : lead == 0xed ? follows(1, 0x80, 0x9f) : follows(1);
            return second && follows(2) ? 3 : 0;
        }
        if (lead >= 0xf0 && lead <= 0xf4) {
            // Here they refuse overlong forms after 0xf0 and codes beyond 0x10ffff after 0xf4.
            const bool second = lead == 0xf0 ? follows(1, 0x90) : lead == 0xf4 ? follows(1, 0x80, 0x8f) : follows(1);
            return second && follows(2) && follows(3) ? 4 : 0;
        }
        return 0;
    }

    // Starts on the opening quote. Plain characters are appended a run at a time, and only an
    // escape interrupts the run.
    bool readString(std::string& text) {
        ++pAt;
        while (true) {
            const char* const plain = pAt;
            while (pAt != pEnd && *pAt != '"' && *pAt != '\\' && static_cast<unsigned char>(*pAt) >= 0x20) {
                const std::size_t length = characterLength();
                if (length == 0) return false;
                pAt += length;
            }
            text.append(plain, pAt);
            // A raw control character, such as a line feed, must be escaped, and a text that ends
            // before the closing quote is malformed.
            if (pAt == pEnd || static_cast<unsigned char>(*pAt) < 0x20) return false;
            if (*pAt++ == '"') return true;
            if (!readEscape(text)) return false;
        }
    }

    const char* pAt;
    const char* const pEnd;
};

Parsed toParsed(const Json& json) {
    if (const auto boolean = json.boolean()) return *boolean;
    if (const auto text = json.text()) return *text;
    // A whole number goes over as an integer, so that 3 is written as `3` and not `3.0`.
    if (const auto number = json.number())
        return isWhole(*number, kLargestExactInteger) ? Parsed(static_cast<std::int64_t>(*number)) : Parsed(*number);
    // At most one of the loops below does anything, since items() and members() are empty for
    // other types. Null passes through both.
    Parsed parsed = json.isArray() ? Parsed::array() : json.isObject() ? Parsed::object() : Parsed();
    for (const auto& item : json.items()) parsed.push_back(toParsed(item));
    for (const auto& [key, value] : json.members()) parsed[key] = toParsed(value);
    return parsed;
}

template <class Wanted>
std::optional<Wanted> held(const auto& variant) {
    const Wanted* value = std::get_if<Wanted>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    return Reader(text).document();
}

std::string Json::dump() const {
    // Text set from code may hold invalid UTF-8. The replace handler writes U+FFFD for it, where
    // the default one throws.
    return toParsed(*this).dump(-1, ' ', /*ensure_ascii=*/false, Parsed::error_handler_t::replace);
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(pValue);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(pValue);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(pValue);
}

std::optional<bool> Json::boolean() const {
    return held<bool>(pValue);
}

std::optional<double> Json::number() const {
    return held<double>(pValue);
}

std::optional<int> Json::integer() const {
    const auto value = number();
    if (!value || !isWhole(*value, std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> Json::text() const {
    return held<std::string>(pValue);
}

const Json::Array& Json::items() const {
    return isArray() ? std::get<Array>(pValue) : kNoItems;
}

const Json::Object& Json::members() const {
    return isObject() ? std::get<Object>(pValue) : kNoMembers;
}

const Json& Json::operator[](std::string_view key) const {
    // A linear search, as members stay in text order; the cost of a lookup grows with the size of
    // the object.
    const auto member = std::ranges::find(members(), key, &Object::value_type::first);
    return member == members().end() ? kNull : member->second;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : kNull;
}

// `value` is a copy of its own, so a member may be set from another part of the same object even
// when the list reallocates.
void Json::set(std::string_view key, Json value) {
    auto& object = isObject() ? std::get<Object>(pValue) : pValue.emplace<Object>();
    const auto member = std::ranges::find(object, key, &Object::value_type::first);
    if (member == object.end())
        object.emplace_back(key, std::move(value));
    else
        member->second = std::move(value);
}

}  // namespace frostfin
