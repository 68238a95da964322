/*
 * Resolves a name through the alias table to a font file, opens it on first use, and falls back to
 * the table's default entry.
 */
#include "engine/display/fonts.h"

#include "engine/base/log.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

constexpr char kFolder[] = "resource/fonts/";

std::shared_ptr<Font> load(const std::string& file) {
    auto bytes = files().read(file);
    if (!bytes) {
        reportFault(Fault::Kind::missingFile, fmt::format("the font {} is missing", file));
        return nullptr;
    }
    auto font = Font::open(file, std::move(*bytes));
    if (!font) reportFault(Fault::Kind::corruptFile, fmt::format("the font {} is damaged", file));
    return font;
}

}  // namespace

std::shared_ptr<Font> Fonts::find(const std::string& name) {
    // A table that fails to load is kept as empty Json, so it is not read again.
    if (!pList) pList = loadTable(std::string(kFolder) + "fonts.json").value_or(Json());
    const auto font = open((*pList)["aliases"][name]);
    return font ? font : open((*pList)["default"]);
}

std::shared_ptr<Font> Fonts::open(const Json& file) {
    const auto name = file.text();
    if (!name) return nullptr;
    // A failed load stays in the map as null, so it is tried and reported once.
    const auto [entry, isNew] = pByFile.try_emplace(*name);
    if (isNew) entry->second = load(kFolder + *name);
    return entry->second;
}

}  // namespace frostfin
