// Reading the two stores' files. Each read says whether the value has the right shape,
// so that a file which is wrong anywhere is set aside whole.
#pragma once

#include <charconv>
#include <map>

#include "engine/data/json.h"

namespace frostfin::savefields {

template <class T>
bool take(std::optional<T> value, T& field) {
    if (value) field = *std::move(value);
    return value.has_value();
}

inline bool read(const Json& json, int& field) {
    return take(json.integer(), field);
}

inline bool read(const Json& json, bool& field) {
    return take(json.boolean(), field);
}

inline bool read(const Json& json, std::string& field) {
    return take(json.text(), field);
}

template <class T>
bool read(const Json& json, std::optional<T>& field) {
    return json.isNull() || read(json, field.emplace());
}

template <class T>
bool read(const Json& json, std::vector<T>& list) {
    for (const Json& item : json.items())
        if (!read(item, list.emplace_back())) return false;
    return json.isArray();
}

/// The records of a save whose keys are player ids written as text. Empty when it is missing or unreadable.
template <class Record>
std::map<int, Record> loadByPlayer(const std::string& file, bool (*readRecord)(const Json&, Record&)) {
    std::map<int, Record> records;
    const bool wasRead = loadSave(file, [&](const Json& table) {
        for (const auto& [key, json] : table.members()) {
            int id = 0;
            std::from_chars(key.data(), key.data() + key.size(), id);
            if (std::to_string(id) != key || !readRecord(json, records[id])) return false;
        }
        return table.isObject();
    });
    return wasRead ? records : std::map<int, Record>{};
}

template <class Record>
bool saveByPlayer(const std::string& file, const std::map<int, Record>& records, Json (*toJson)(const Record&)) {
    Json::Object table;
    for (const auto& [id, record] : records) table.emplace_back(std::to_string(id), toJson(record));
    return saveTable(table, file);
}

}  // namespace frostfin::savefields
