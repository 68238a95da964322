/*
 * Moves JSON tables between files and values, and turns failures into reports or log lines instead
 * of exceptions. Content and saves differ: a bad content file is reported as a fault, while a bad
 * save is moved away and logged.
 */
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/engine.h"

namespace frostfin {

std::optional<Json> loadTable(const std::string& file, Directory directory) {
    const auto text = readTableText(file, directory);
    // A missing file is not parsed, so it yields one fault and not a second one for corruption.
    return text ? checkedTable(Json::parse(*text), file) : std::nullopt;
}

std::optional<std::string> readTableText(const std::string& file, Directory directory) {
    auto text = files().read(file, directory);
    if (!text) reportFault(Fault::Kind::missingFile, "File not found: " + file);
    return text;
}

std::optional<Json> checkedTable(std::optional<Json> table, const std::string& file) {
    if (!table) reportFault(Fault::Kind::corruptFile, "Not valid JSON: " + file);
    return table;
}

bool loadSave(const std::string& file, const std::function<bool(const Json&)>& read) {
    if (!files().isTaken(file, Directory::documents)) return false;
    const auto table = Json::parse(files().read(file, Directory::documents).value_or(""));
    // `read` sees only a table that parsed; its refusal is treated like malformed text.
    if (table && read(*table)) return true;
    const bool moved = files().setAside(file);
    logLine("[STORE] - {} is unreadable and {} set aside", file, moved ? "was" : "could not be");
    return false;
}

bool saveTable(const Json& table, const std::string& file, Directory directory) {
    const bool saved = files().write(file, table.dump(), directory);
    if (!saved) reportFault(Fault::Kind::unsavedFile, fmt::format("[STORE] - {} could not be saved", file));
    return saved;
}

}  // namespace frostfin
