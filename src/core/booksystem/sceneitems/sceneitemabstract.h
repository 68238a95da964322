// The protocol of everything that an `item` element builds, from an image to a whole game,
// and the registry in which item classes are found by their @type or @gamemodule.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/libs/xmlparser.h"
#include "engine/display/displayobject.h"

namespace frostfin {

class sceneitemabstract;

inline constexpr char kCommonResources[] = "resource/common/";

/// What an item is built from.
struct ItemSource {
    std::string id;
    XmlNode xml;
    std::string resourcePath;  // ends in "/"
    Directory basePath = Directory::resource;
    sceneitemabstract* parentItem = nullptr;
};

class sceneitemabstract : public Owner {
public:
    /// Returns the object that the builder then places; empty when there is nothing to show.
    /// An exception is reported by the builder, which drops the item and goes on.
    virtual Ref<Group> build(const ItemSource& source) = 0;
    /// The scene that shows the item is about to be hidden.
    virtual void pause() {}
    /// Called once, through destroyItem, which also ends every timer, tween and listener that the item owns.
    virtual void destroy() { baseClassDestroy(); }

    std::string pId, pType;
    Ref<Group> pDisplayGroup;
    XmlNode pItemXML;
    std::string pResourcePath;
    Directory pBasePath = Directory::resource;
    sceneitemabstract* pParentItem = nullptr;
    std::map<std::string, TweenTo> pTransitions;

protected:
    /// Keeps what the source says, as it stands.
    void takeSource(const ItemSource& source);
    /// Makes pDisplayGroup, anchored on its children, and settles the resource path.
    void baseClassBuild(const ItemSource& source);
    void baseClassDestroy();
};

using ItemFactory = std::shared_ptr<sceneitemabstract> (*)();
/// The key is a @type ("image") or a @gamemodule ("arcade.airhockey").
void registerItem(const std::string& key, ItemFactory factory);
std::vector<std::string> registeredItems();
/// A new item, not yet built. An unknown key throws an XmlError.
Ref<sceneitemabstract> makeItem(const std::string& key);

/// An item's or game's source file holds one of these at namespace scope.
template <class T>
struct ItemRegistration {
    explicit ItemRegistration(const std::string& key) {
        registerItem(key, []() -> std::shared_ptr<sceneitemabstract> { return std::make_shared<T>(); });
    }
};

}  // namespace frostfin
