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

/// Builds the value straight from the parser's findings: a skeleton has thousands of numbers, and a tree of the
/// library's own in between would double the time.
class Builder final : public nlohmann::json_sax<Parsed> {
public:
    Json takeResult() { return std::move(pOpen.front().items.front()); }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(static_cast<double>(value)); }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool key(std::string& name) override { return pOpen.back().key = std::move(name), true; }
    bool start_array(std::size_t) override { return open(); }
    bool start_object(std::size_t) override { return open(); }
    bool end_array() override { return add(close().items); }
    bool end_object() override { return add(close().object); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Parsed::exception&) override { return false; }

private:
    struct Container {
        Json::Array items;
        Json object = Json::Object();
        std::optional<std::string> key;  // of the member that comes next; never set in an array
    };

    // Copying and freeing a value both recurse, hence the limit.
    bool open() {
        pOpen.emplace_back();
        return std::ssize(pOpen) <= kDeepestNesting + 1;
    }

    Container close() {
        Container closed = std::move(pOpen.back());
        pOpen.pop_back();
        return closed;
    }

    bool add(Json value) {
        Container& parent = pOpen.back();
        if (parent.key)
            parent.object.set(*parent.key, std::move(value));
        else
            parent.items.push_back(std::move(value));
        return true;
    }

    std::vector<Container> pOpen = std::vector<Container>(1);  // the first holds the result
};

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

template <class Wanted>
std::optional<Wanted> held(const auto& variant) {
    const Wanted* value = std::get_if<Wanted>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!Parsed::sax_parse(text, &builder)) return std::nullopt;
    return builder.takeResult();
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
