// The bundled fonts, by the names that resource/fonts/fonts.json gives them. Each is opened when first asked for.
#pragma once

#include <functional>
#include <map>

#include "engine/data/json.h"
#include "engine/display/text.h"

namespace frostfin {

class Fonts {
public:
    /// The default font stands in for an unknown name and, after a report, for an unreadable file.
    /// Null when it is unreadable itself.
    std::shared_ptr<Font> find(const std::string& name);

    std::function<Ref<Text>(const Ref<Group>&, TextOptions)> textConstructor;

private:
    std::shared_ptr<Font> open(const Json& file);

    std::optional<Json> pList;
    std::map<std::string, std::shared_ptr<Font>> pByFile;
};

Fonts& fonts();

}  // namespace frostfin
