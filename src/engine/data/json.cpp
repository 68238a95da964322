#include "engine/data/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace frostfin {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int kDeepestNesting = 100;
constexpr double kLargestExactInteger = 0x1p53;

const Json kNull;
const Json::Array kNoItems;
const Json::Object kNoMembers;

bool isWhole(double number, double largest) {
    return std::trunc(number) == number && std::abs(number) <= largest;
}

Json fromParsed(const Parsed& parsed) {
    if (parsed.is_boolean()) return parsed.get<bool>();
    if (parsed.is_number()) return parsed.get<double>();
    if (parsed.is_string()) return parsed.get<std::string>();
    if (parsed.is_array()) {
        Json::Array items;
        for (const auto& item : parsed) items.push_back(fromParsed(item));
        return items;
    }
    if (parsed.is_object()) {
        Json::Object members;
        for (auto member = parsed.begin(); member != parsed.end(); ++member)
            members.emplace_back(member.key(), fromParsed(*member));
        return members;
    }
    return {};
}

Parsed toParsed(const Json& json) {
    if (const auto boolean = json.boolean()) return *boolean;
    if (const auto text = json.text()) return *text;
    if (const auto number = json.number())
        return isWhole(*number, kLargestExactInteger) ? Parsed(static_cast<std::int64_t>(*number)) : Parsed(*number);
    Parsed parsed = json.isArray() ? Parsed::array() : json.isObject() ? Parsed::object() : Parsed();
    for (const auto& item : json.items()) parsed.push_back(toParsed(item));
    for (const auto& [key, value] : json.members()) parsed[key] = toParsed(value);
    return parsed;
}

/// Checked before parsing, since building and freeing a value both recurse.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size() && depth <= kDeepestNesting; ++at) {
        const char letter = text[at];
        if (letter == '\\') ++at;
        if (letter == '"') quoted = !quoted;
        if (!quoted) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth > kDeepestNesting;
}

template <class Wanted>
std::optional<Wanted> held(const auto& variant) {
    const Wanted* value = std::get_if<Wanted>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    if (isTooDeep(text)) return std::nullopt;
    const auto parsed = Parsed::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return fromParsed(parsed);
}

std::string Json::dump() const {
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
    const auto member = std::ranges::find(members(), key, &Object::value_type::first);
    return member == members().end() ? kNull : member->second;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : kNull;
}

void Json::set(std::string_view key, Json value) {
    auto& object = isObject() ? std::get<Object>(pValue) : pValue.emplace<Object>();
    const auto member = std::ranges::find(object, key, &Object::value_type::first);
    if (member == object.end())
        object.emplace_back(key, std::move(value));
    else
        member->second = std::move(value);
}

}  // namespace frostfin
