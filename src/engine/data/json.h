// A JSON value, and the store that keeps one in a file. Reading never throws:
// a member that is missing or of another type reads as null or absent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/files.h"

namespace frostfin {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // in the order of the text

    Json() = default;
    Json(bool value) : pValue(value) {}
    Json(int value) : pValue(static_cast<double>(value)) {}
    Json(double value) : pValue(value) {}
    Json(const char* value) : pValue(std::string(value)) {}
    Json(std::string value) : pValue(std::move(value)) {}
    Json(Array value) : pValue(std::move(value)) {}
    Json(Object value) : pValue(std::move(value)) {}

    /// Absent for malformed or absurdly deep text.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;
    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    /// Absent unless it is a whole number that fits.
    std::optional<int> integer() const;
    std::optional<std::string> text() const;
    /// Empty unless it is one.
    const Array& items() const;
    const Object& members() const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    /// Adds or replaces a member; any other value becomes an object first.
    void set(std::string_view key, Json value);

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> pValue;
};

/// For content. Absent, and reported, when the file is missing or malformed.
std::optional<Json> loadTable(const std::string& file, Directory directory = Directory::resource);
/// The two halves of `loadTable`, for a text that is parsed on another thread: its text, and what was parsed of it.
/// Each reports what `loadTable` would.
std::optional<std::string> readTableText(const std::string& file, Directory directory = Directory::resource);
std::optional<Json> checkedTable(std::optional<Json> table, const std::string& file);

/// For saves, in the documents directory. `read` takes the table in and says whether it has the right shape.
/// A file that is there but unreadable or of the wrong shape is set aside. Returns whether a save was read.
bool loadSave(const std::string& file, const std::function<bool(const Json&)>& read);
/// A failure is logged and leaves the last good file whole.
bool saveTable(const Json& table, const std::string& file, Directory directory = Directory::documents);

}  // namespace frostfin
