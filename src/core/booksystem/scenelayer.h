// One `layer` element as a group of items on the design canvas: a plane of a book page, a menu or a popup.
// A layer may be a plain member: it destroys its items when it goes, or as soon as its group is removed.
#pragma once

#include "core/booksystem/itembuilder.h"
#include "engine/scene/scene.h"

namespace frostfin {

class actionsmanager;
class group;

class scenelayer {
public:
    enum class Axis { x, y };

    /// With a scene, the layer is built into that scene's view. A layer that is built again starts empty.
    explicit scenelayer(Scene* parentScene = nullptr);
    scenelayer(const scenelayer&) = delete;
    scenelayer& operator=(const scenelayer&) = delete;
    ~scenelayer();

    /// Builds a layer file, centred on the screen, on top of what `parent` holds. An unreadable one leaves it empty.
    Ref<Group> buildFromFile(const std::string& file, const std::string& resourcesPath, const Ref<Group>& parent = {});
    /// Centres the canvas on the screen.
    Ref<Group> build(const XmlNode& element, const std::string& sceneId, actionsmanager* actions,
                     const std::string& resourcesPath, Directory basePath = Directory::resource);
    /// For a layer inside a group that has canvas coordinates already, such as a game's area: it rests at (0, 0).
    Ref<Group> buildNested(const XmlNode& element, const Ref<Group>& parent, const std::string& resourcesPath,
                           Directory basePath = Directory::resource);
    /// Whether an element was built; false after an unreadable file.
    bool isBuilt() const { return pItemXML.has_value(); }

    /// The caller inserts the object.
    BuiltItem parseItem(const XmlNode& element, sceneitemabstract* parentItem = nullptr);
    static TweenTo createTransition(const XmlNode& element);
    /// Builds an item's element again under a new id, where the first one is unless a place is given.
    Ref<sceneitemabstract> clone(const std::string& id, const std::string& newId, std::optional<double> x = {},
                                 std::optional<double> y = {});

    /// The first item of that id. Empty when there is none, as with an item left out in this language.
    Ref<sceneitemabstract> getItemById(const std::string& id) const;
    /// An item that must be there, `layer.item<elasticbutton>("ok")`. Throws an XmlError that names it otherwise.
    template <class T = sceneitemabstract>
    Ref<T> item(const std::string& id) const {
        if (const Ref<T> found = getItemById(id).template as<T>()) return found;
        throwMissing(id);
    }
    /// The display object of an item that must be there.
    Ref<Group> object(const std::string& id) const { return item(id)->pDisplayGroup; }
    /// In build order: a group comes before its children.
    const std::vector<Ref<sceneitemabstract>>& items() const { return pItems; }
    void destroyItemById(const std::string& id);

    /// Shifts the layer by the distance and the tilt offsets, each times its depth.
    void move(double distance, Axis axis, Point offsets);
    void dispatchOnLoadEvent();
    void pause();
    void destroy();
    const Ref<Group>& getDisplayGroup() const { return pDisplayGroup; }

    /// The layers that are built and not yet destroyed, oldest first.
    static const std::vector<scenelayer*>& live();
    /// The item of that id in the newest live layer that has one.
    static Ref<sceneitemabstract> findLiveItem(const std::string& id);

    std::string pId, pSceneId, pType = "layer";
    std::optional<double> pDeep;  // absent: the layer never moves
    std::optional<double> pYOffset;
    double pRealXPosition = 0, pRealYPosition = 0;
    Scene* pParentScene;

private:
    void makeGroup();
    void buildChildren(group& parentItem, const XmlNode& element);
    void restAt(Point position);
    [[noreturn]] void throwMissing(const std::string& id) const;

    Ref<Group> pDisplayGroup;
    std::optional<XmlNode> pItemXML;
    actionsmanager* pActionsManager = nullptr;
    std::vector<Ref<sceneitemabstract>> pItems;
    std::string pResourcesPath;
    Directory pResourcesBasePath = Directory::resource;
    Handle pRemoveListener;
};

}  // namespace frostfin
