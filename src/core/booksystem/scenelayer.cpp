/*
 * Turns a layer element into display objects and keeps the items, nested ones included, in one
 * flat list, pItems. build sets the layer's fields, then parseItem creates, places and registers
 * each item, going down into groups through buildChildren. A built layer is listed in gLiveLayers
 * until destroy, so that items can be found across layers. destroy is reached from the destructor,
 * from a repeated build and from the removal of the group.
 */
#include "core/booksystem/scenelayer.h"

#include <ranges>

#include "core/booksystem/actionsmanager.h"
#include "core/booksystem/sceneitems/group.h"
#include "core/config.h"
#include "core/libs/canvas.h"
#include "core/libs/namedeasings.h"
#include "core/libs/tablehelper.h"

namespace frostfin {
namespace {

// Oldest build first. The pointers own nothing, so a layer has to leave the list before it dies.
std::vector<scenelayer*> gLiveLayers;

bool isInThisLanguage(const XmlNode& element) {
    const auto lists = [](const std::string& codes) { return hasItem(explode(codes, ","), gConfig->getLanguage()); };
    const auto excluded = element.attribute("excludeinlanguages"), included = element.attribute("includeinlanguages");
    // Exclusion wins: a language in both lists does not get the item. With neither attribute the
    // item is in all languages.
    return !(excluded && lists(*excluded)) && (!included || lists(*included));
}

}  // namespace

scenelayer::scenelayer(Scene* parentScene) : pParentScene(parentScene) {
    makeGroup();
}

scenelayer::~scenelayer() {
    destroy();
}

void scenelayer::makeGroup() {
    pDisplayGroup = newGroup();
    // When other code removes the group, the items end with it.
    pRemoveListener = pDisplayGroup->onRemove([this] { destroy(); });
}

Ref<Group> scenelayer::buildFromFile(const std::string& file, const std::string& resourcesPath,
                                     const Ref<Group>& parent) {
    const auto element = xmlparser::loadRoot(file, "layer");
    if (!element) {
        writeLog("Error: Login XML file doesn't exist");
        reportFault(Fault::Kind::missingFile, "Layer cannot be read: " + file);
    }
    // An unreadable file still yields a group, built from an empty layer element.
    build(element.value_or(XmlNode("layer")), "mainmenu", nullptr, resourcesPath);
    pItemXML = element;
    if (parent) parent->insert(pDisplayGroup);
    return pDisplayGroup;
}

Ref<Group> scenelayer::build(const XmlNode& element, const std::string& sceneId, actionsmanager* actions,
                             const std::string& resourcesPath, Directory basePath) {
    // A layer that is still live is emptied first. That also removes its group, so the next line
    // makes a new one with a new listener.
    if (hasItem(gLiveLayers, this)) destroy();
    if (pDisplayGroup->isRemoved()) makeGroup();
    if (pParentScene) pParentScene->view()->insert(pDisplayGroup);
    // Listed before the items are built, so that findLiveItem can already see the earlier ones
    // while later ones are being made.
    gLiveLayers.push_back(this);

    pItemXML = element;
    pActionsManager = actions;
    pResourcesPath = resourcesPath;
    pResourcesBasePath = basePath;
    pId = element.attribute("id").value_or("");
    pSceneId = sceneId;
    pDeep = element.number("deep");
    pYOffset = element.number("yoffset");

    for (const XmlNode& child : element.children("item"))
        if (const BuiltItem built = parseItem(child)) pDisplayGroup->insert(built.object);
    restAt(canvasOrigin());
    return pDisplayGroup;
}

Ref<Group> scenelayer::buildNested(const XmlNode& element, const Ref<Group>& parent, const std::string& resourcesPath,
                                   Directory basePath) {
    parent->insert(build(element, element.name(), nullptr, resourcesPath, basePath));
    // build has put the layer at the canvas origin, but a nested one is placed relative to its
    // parent. It also has no actions manager, so its items register no actions.
    restAt({});
    return pDisplayGroup;
}

void scenelayer::restAt(Point position) {
    // These hold the position without the passing offsets that move adds.
    pRealXPosition = position.x;
    pRealYPosition = position.y;
    pDisplayGroup->setPosition(position);
}

// The caller inserts the returned object into a group. The result is empty for an item of another
// language, one that could not be made, or one with nothing to show; the last still stays in
// pItems, so that pause and destroy reach it.
BuiltItem scenelayer::parseItem(const XmlNode& element, sceneitemabstract* parentItem) {
    if (!isInThisLanguage(element)) return {};
    const std::string id = element.attribute("id").value_or("");
    const auto [object, item] = createItem({id, element, pResourcesPath, pResourcesBasePath, parentItem});
    if (!item) return {};
    // Added before its children are built, so that a walk in reverse meets the children before
    // their group.
    pItems.push_back(item);
    if (const auto container = item.as<group>()) buildChildren(*container, element);
    if (!object) return {};

    placeItem(object, element);
    if (pActionsManager) {
        const ActionObject registered{id, object, item};
        pActionsManager->addItem(registered);
        pActionsManager->addActions(registered, element);
    }
    // Transitions are kept by id, so a later one with the same id, or also without any, replaces
    // the earlier.
    for (const XmlNode& transition : element.children("transitions", "transition"))
        item->pTransitions[transition.attribute("id").value_or("")] = createTransition(transition);
    return {object, item};
}

void scenelayer::buildChildren(group& parentItem, const XmlNode& element) {
    for (const XmlNode& child : element.children("item")) {
        // parseItem calls back into this method for a group within the group, so nesting can go to
        // any depth.
        const BuiltItem built = parseItem(child, &parentItem);
        if (!built) continue;
        parentItem.pDisplayGroup->insert(built.object);
        parentItem.pChildren.push_back(built.item);
    }
}

TweenTo scenelayer::createTransition(const XmlNode& element) {
    TweenTo to{.x = element.number("x"),
               .y = element.number("y"),
               .xScale = element.number("xscale"),
               .yScale = element.number("yscale"),
               .rotation = element.number("rotation"),
               .alpha = element.number("alpha"),
               .easing = easingNamed(element.attribute("transition").value_or(""))};
    // Both times are in milliseconds. They are set only when given, which leaves TweenTo's own
    // defaults in force otherwise.
    if (const auto time = element.number("time")) to.time = Millis(*time);
    if (const auto delay = element.number("delay")) to.delay = Millis(*delay);
    return to;
}

Ref<sceneitemabstract> scenelayer::clone(const std::string& id, const std::string& newId, std::optional<double> x,
                                         std::optional<double> y) {
    const auto original = getItemById(id);
    if (!original) return {};
    // The original is still found under its old id, because getItemById compares pId and not the
    // element.
    original->pItemXML.setProperty("id", newId);
    // Parsed without a parent: the copy of a nested item goes directly into the layer's group and
    // starts from the layer's resource path.
    const BuiltItem copy = parseItem(original->pItemXML);
    if (!copy) return {};
    // A coordinate left out comes from where the original is now, not from its element.
    copy.object->setPosition({x.value_or(original->pDisplayGroup->x), y.value_or(original->pDisplayGroup->y)});
    pDisplayGroup->insert(copy.object);
    return copy.item;
}

Ref<sceneitemabstract> scenelayer::getItemById(const std::string& id) const {
    // With duplicate ids the item built first wins. Nested items are found too.
    for (const auto& item : pItems)
        if (item->pId == id) return item;
    return {};
}

void scenelayer::throwMissing(const std::string& id) const {
    const auto found = getItemById(id);
    // An item that exists under this id can only have been of the wrong kind for the caller, so
    // the message names its type.
    throw XmlError(found ? fmt::format("item \"{}\" of layer \"{}\" must not be a {}", id, pId, found->pType)
                         : fmt::format("layer \"{}\" lacks the item \"{}\"", pId, id));
}

void scenelayer::destroyItemById(const std::string& id) {
    const auto item = getItemById(id);
    removeItem(pItems, item);
    destroyItem(item);
}

void scenelayer::move(double distance, Axis axis, Point offsets) {
    if (!pDeep) return;
    (axis == Axis::x ? pRealXPosition : pRealYPosition) -= distance * *pDeep;
    pDisplayGroup->setPosition(Point{pRealXPosition, pRealYPosition} + offsets * *pDeep);
}

void scenelayer::dispatchOnLoadEvent() {
    const Event onLoad("onLoad");
    pDisplayGroup->dispatchEvent(onLoad);
    // A listener may add or destroy items, so the loop runs over a copy.
    for (const auto& item : std::vector(pItems))
        if (item->pDisplayGroup) item->pDisplayGroup->dispatchEvent(onLoad);
}

void scenelayer::pause() {
    const auto items = pItems;
    for (const auto& item : items | std::views::reverse) guarded([&] { item->pause(); });
}

void scenelayer::destroy() {
    // Cancelled first, or removeSelf below could set off this method again.
    pRemoveListener.cancel();
    removeItem(gLiveLayers, this);
    // The list is emptied before the first item ends, so lookups made meanwhile find none of them
    // and a second call has nothing left to destroy.
    const auto items = std::exchange(pItems, {});
    for (const auto& item : items | std::views::reverse) destroyItem(item);
    pDisplayGroup->removeSelf();
}

const std::vector<scenelayer*>& scenelayer::live() {
    return gLiveLayers;
}

Ref<sceneitemabstract> scenelayer::findLiveItem(const std::string& id) {
    // The layer built last is searched first, so its item wins when several layers use the same
    // id.
    for (const scenelayer* layer : gLiveLayers | std::views::reverse)
        if (const auto item = layer->getItemById(id)) return item;
    return {};
}

}  // namespace frostfin
