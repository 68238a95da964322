// Builds scene items outside any layer. Such an item lives as long as its display object: removing that, or a group
// it lies in, destroys the item. Keep the handle only to talk to it.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"

namespace frostfin {

/// False when the element gave nothing to show.
struct BuiltItem {
    Ref<Group> object;
    Ref<sceneitemabstract> item;

    explicit operator bool() const { return bool(object); }
};

/// Builds the item that the element's @type names, with a group's children, and places it by its attributes.
/// A skeletal item starts "idle" and is removed at the next scene change; `object.as<Skeleton>()` reaches it.
BuiltItem newObjectFromXML(const XmlNode& element, const std::string& resourcePath, const Ref<Group>& parent = {});

/// Builds the item at the origin of a group. Bad content throws.
void buildItemInto(const Ref<Group>& parent, const Ref<sceneitemabstract>& item, const ItemSource& source);

/// An item of a known class, whatever the element's name and @type: `newItem<simpletext>(pGameGroup, style)`.
/// It is left at (0, 0) for the caller to place.
template <class T>
Ref<T> newItem(const Ref<Group>& parent, const XmlNode& element = XmlNode("item"), const std::string& resourcePath = {},
               Directory basePath = Directory::resource) {
    const Ref<T> item(std::make_shared<T>());
    buildItemInto(parent, item, {element.attribute("id").value_or("id"), element, resourcePath, basePath});
    return item;
}

/// The same, at the element's @left and @top (0 when absent).
template <class T>
Ref<T> newPlacedItem(const Ref<Group>& parent, const XmlNode& element, const std::string& resourcePath = {},
                     Directory basePath = Directory::resource) {
    const Ref<T> item = newItem<T>(parent, element, resourcePath, basePath);
    item->pDisplayGroup->setPosition(element.position());
    return item;
}

/// Destroys the item and ends its lifetime. Harmless with an empty handle, a second time, and in its own callback.
void destroyItem(const Ref<sceneitemabstract>& item);

// The steps that the scene layer shares.

/// Makes and builds the item that the element names. An unknown class or a failed build is reported and gives no item;
/// an item that has nothing to show comes without an object.
BuiltItem createItem(const ItemSource& source);
/// Applies the attributes that all items share.
void placeItem(const Ref<DisplayObject>& object, const XmlNode& element);

}  // namespace frostfin
