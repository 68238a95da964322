/*
 * Builds scene items from XML and ties each one's life to its display object. newObjectFromXML
 * goes through createItem, which turns a failed build into a report, then places the item and, for
 * a group, builds the children into it. buildItemInto takes an item already made, lets exceptions
 * through and leaves the placing to its caller. Removal of an object and failed builds both end in
 * destroyItem, which does its work once per item.
 */
#include "core/booksystem/itembuilder.h"

#include "core/booksystem/sceneitems/itemattributes.h"
#include "core/libs/canvas.h"
#include "core/libs/scenechange.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin {
namespace {

/// The listener holds the item, so the item lives exactly as long as the object.
void tieToObject(const Ref<sceneitemabstract>& item, const Ref<Group>& object) {
    object->onRemove([item] { destroyItem(item); });
}

/// Leaves nothing of the item behind when its build throws.
Ref<Group> buildOrDestroy(const Ref<sceneitemabstract>& item, const ItemSource& source) {
    try {
        return item->build(source);
    } catch (...) {
        destroyItem(item);
        throw;
    }
}

/// Outside a layer, side margins count from the screen's edges and not from the side bars.
void reachUnderSideBars(DisplayObject& object, const XmlNode& element) {
    // The test is for the attribute's presence, so a margin of 0 shifts the object too. With a
    // correction of 40, x = 300 becomes 340 from the right and 260 from the left; if both are
    // given, the right one counts.
    if (element.number("fromdeviceright"))
        object.x += gWideScreenCorrection;
    else if (element.number("fromdeviceleft"))
        object.x -= gWideScreenCorrection;
}

BuiltItem buildAlone(const XmlNode& element, const std::string& resourcePath, const Ref<Group>& parent,
                     sceneitemabstract* parentItem) {
    const auto [object, item] =
        createItem({element.attribute("id").value_or("id"), element, resourcePath, Directory::resource, parentItem});
    if (!object) {
        // The item may exist although it has nothing to show. After a failed build both handles
        // are empty, and destroyItem ignores that.
        destroyItem(item);
        return {};
    }
    tieToObject(item, object);
    // Each child goes through these same steps with this object as its parent, so groups can nest,
    // and a child whose build fails is left out without stopping its siblings.
    if (item->pType == "group")
        for (const XmlNode& child : element.children("item")) buildAlone(child, resourcePath, object, &*item);

    // The shift under the side bars has to follow, because placeItem sets the position outright
    // and would undo it.
    placeItem(object, element);
    reachUnderSideBars(*object, element);
    if (parent) parent->insert(object);
    if (const auto skeleton = object.as<Skeleton>()) {
        if (skeleton->findAnimation("idle")) skeleton->setAnimation(0, "idle", true);
        removeAtSceneChange(skeleton);
    }
    return {object, item};
}

}  // namespace

BuiltItem newObjectFromXML(const XmlNode& element, const std::string& resourcePath, const Ref<Group>& parent) {
    return buildAlone(element, resourcePath, parent, nullptr);
}

void buildItemInto(const Ref<Group>& parent, const Ref<sceneitemabstract>& item, const ItemSource& source) {
    const Ref<Group> object = buildOrDestroy(item, source);
    // With nothing to show, the item is destroyed at once, and the caller's handle then refers to
    // an item whose lifetime has ended.
    if (!object) return destroyItem(item);
    tieToObject(item, object);
    if (parent) parent->insert(object);
}

void destroyItem(const Ref<sceneitemabstract>& item) {
    if (!item || item->lifetime().hasEnded()) return;
    // The end is marked before the rest, because discarding the object can fire the listener from
    // tieToObject, which calls this function again and must find nothing left to do.
    item->endLifetime();
    freeLater(item.shared());
    // The handle is copied first, since destroy() may clear the item's own one and the object must
    // still be discarded.
    Ref<Group> object = item->pDisplayGroup;
    guarded([&] { item->destroy(); });
    discard(object);
}

BuiltItem createItem(const ItemSource& source) {
    try {
        const std::string type = source.xml.requiredAttribute("type");
        // A "game" names its class in @gamemodule; any other type is itself the name.
        const auto item = makeItem(type == "game" ? source.xml.requiredAttribute("gamemodule") : type);
        const Ref<Group> object = buildOrDestroy(item, source);
        // Whatever such an item made is still on the stage, above every scene.
        if (!object && item->pDisplayGroup) item->pDisplayGroup->isVisible = false;
        return {object, item};
    } catch (const std::exception& error) {
        reportFault(Fault::Kind::badContent, fmt::format("Item \"{}\" is skipped: {}", source.id, error.what()));
        return {};
    }
}

void placeItem(const Ref<DisplayObject>& object, const XmlNode& element) {
    // An item without @left or @top is parked off the screen on that axis: with a centre of (512,
    // 384) it goes to -512 or -384.
    const Point unplaced = -screen().centre();
    object->isVisible = !element.attribute("visible") || element.flag("visible");
    object->setAnchor(element.number("anchorx").value_or(0.5), element.number("anchory").value_or(0.5));
    object->setPosition({element.number("left").value_or(unplaced.x), element.number("top").value_or(unplaced.y)});
    // Margins come after @left and @top, which would otherwise overwrite them.
    applyDeviceMargins(object, element);
    object->alpha = element.number("alpha").value_or(1);
    object->rotation = element.number("rotation").value_or(0);
    object->xScale = element.number("xscale").value_or(1);
    object->yScale = element.number("yscale").value_or(1);
    object->blendMode = blendModeOf(element);
}

}  // namespace frostfin
