/*
 * Holds the building steps that items share and the map from keys to factories. Registration
 * objects fill the map before main; makeItem later looks up a key and runs its factory.
 */
#include "core/booksystem/sceneitems/sceneitemabstract.h"

namespace frostfin {
namespace {

/// A function, since items register themselves before main in no fixed order.
std::map<std::string, ItemFactory>& registry() {
    static std::map<std::string, ItemFactory> factories;
    return factories;
}

}  // namespace

void sceneitemabstract::takeSource(const ItemSource& source) {
    pId = source.id;
    pItemXML = source.xml;
    pResourcePath = source.resourcePath;
    pBasePath = source.basePath;
    pParentItem = source.parentItem;
}

void sceneitemabstract::baseClassBuild(const ItemSource& source) {
    pDisplayGroup = newGroup();
    pDisplayGroup->anchorChildren = true;
    takeSource(source);
    // Needs takeSource to have run. The parent's path is already settled, so a @path on a group
    // reaches its children at any depth.
    if (pParentItem && !pParentItem->pResourcePath.empty()) pResourcePath = pParentItem->pResourcePath;

    const auto path = pItemXML.attribute("path");
    const bool isCommon = pItemXML.attribute("iscommonresource") == "1";
    if (path && isCommon) {
        logLine("[WARNING] - Cannot define a path to a common resource. At item. {}", pId);
        logLine("[WARNING] - Using {} as resource path", *path);
    }
    // An own @path wins, then the common folder, then the path inherited from the parent or the
    // layer.
    pResourcePath = path.value_or(isCommon ? kCommonResources : pResourcePath);
}

void sceneitemabstract::baseClassDestroy() {
    discard(pDisplayGroup);
}

void registerItem(const std::string& key, ItemFactory factory) {
    // A key registered twice keeps the later factory.
    registry()[key] = factory;
}

std::vector<std::string> registeredItems() {
    std::vector<std::string> keys;
    // The map is ordered, so the keys come out sorted.
    for (const auto& [key, factory] : registry()) keys.push_back(key);
    return keys;
}

Ref<sceneitemabstract> makeItem(const std::string& key) {
    const auto found = registry().find(key);
    if (found == registry().end()) throw XmlError(fmt::format("there is no kind of item \"{}\"", key));
    return Ref<sceneitemabstract>(found->second());
}

}  // namespace frostfin
