// The display tree: the object that everything on screen derives from, and the group that holds others.
// A removed object is inert, never dangling: every call on it stays harmless.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/owner.h"
#include "engine/input/events.h"
#include "platform/files.h"

namespace frostfin {

class Group;
class Painter;
class Texture;

enum class BlendMode { normal, add, multiply, screen };

/// A picture that shows an object where it is white and hides it where it is black, or beyond its edges.
/// One pixel is one unit of the object; at (0, 0) its centre lies on the object's local origin.
struct Mask {
    std::shared_ptr<Texture> texture;
    double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;

    /// From the mask's pixels to the local coordinates of its object.
    Transform placement() const;
    bool shows(Point local) const;
};

/// Absent, and reported, when the file cannot be read.
std::optional<Mask> loadMask(const std::string& file, Directory directory = Directory::resource);

/// Local coordinates: a picture, text or shape is centred on (0, 0) whatever its anchor;
/// a group's are those in which its children are placed.
class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x = 0, y = 0;
    double xScale = 1, yScale = 1, rotation = 0;
    double anchorX = 0.5, anchorY = 0.5;  // the point of the bounds that lies on (x, y)
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;               // hit even when invisible or at alpha 0
    bool keepsTweens = false;                 // cancelAllTweens spares it and its descendants
    BlendMode blendMode = BlendMode::normal;  // on a group, for the descendants that set none
    std::optional<Mask> mask;                 // clips drawing and hits, not bounds

    Point position() const { return {x, y}; }
    void setPosition(Point point) { x = point.x, y = point.y; }
    void setScale(double scale) { xScale = yScale = scale; }
    void setAnchor(double horizontal, double vertical) { anchorX = horizontal, anchorY = vertical; }
    /// A tween of this object that the object itself owns.
    Handle animate(TweenTo to);

    /// Empty for the stage and for a removed object.
    Ref<Group> parent() const;
    void toFront();
    void toBack();
    /// Detaches the object and ends its listeners, timers, tweens, body and focus, and those of its descendants.
    void removeSelf();
    bool isRemoved() const { return pRemoved; }
    /// Visible and above alpha 0, as are all the groups it lies in.
    bool isShown() const;

    /// Absent for an object without extent, such as an empty group or an emitter.
    virtual std::optional<Rect> localBounds() const = 0;
    /// Before scaling and rotation.
    double width() const;
    double height() const;
    Rect contentBounds() const;
    Transform toParent() const;
    Transform toContent() const;
    Point localToContent(Point point) const { return toContent()(point); }
    Point contentToLocal(Point point) const { return toContent().inverse()(point); }

    /// A listener returns true to keep the event from the groups above and the objects beneath.
    Handle onTouch(std::function<bool(const Touch&)> listener);
    Handle onTap(std::function<bool(const Tap&)> listener);
    /// The same, for a listener that belongs to someone else: it ends with `owner`, or when this object is removed.
    Handle onTouch(const Lifetime& owner, std::function<bool(const Touch&)> listener);
    Handle onTap(const Lifetime& owner, std::function<bool(const Tap&)> listener);
    /// Lets no touch or tap through.
    void swallowInput();
    Handle addEventListener(const std::string& name, std::function<void(const Event&)> listener);
    void dispatchEvent(const Event& event);
    /// Drops every touch, tap and named listener.
    void removeListeners();
    /// Called once, when the object is removed, by itself or with its group.
    Handle onRemove(std::function<void()> listener);

    // For the engine.
    bool hasTouchListeners() const;
    bool hasTapListeners() const;
    bool dispatchTouch(const Touch& touch);
    bool dispatchTap(const Tap& tap);
    /// Appends the leaves under a point in the parent's coordinates, front to back.
    virtual void collectHits(Point inParent, std::vector<Ref<DisplayObject>>& hits);
    /// Draws in local coordinates; the painter already holds this object's transform, alpha, blend mode and mask.
    virtual void draw(Painter& painter) const = 0;
    /// Appends the pictures that it may show, its mask's and what is hidden now included.
    void collectTextures(std::vector<std::shared_ptr<Texture>>& textures) const {
        if (mask && mask->texture) textures.push_back(mask->texture);
        collectOwnTextures(textures);
    }

protected:
    template <class T = DisplayObject>
    Ref<T> self() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }
    virtual bool containsLocal(Point point) const;
    /// Lets go of textures and the like when the object is removed.
    virtual void release() {}
    virtual void collectOwnTextures(std::vector<std::shared_ptr<Texture>>& /*textures*/) const {}
    /// Whether the anchor, rather than the local origin, lies on (x, y).
    virtual bool usesAnchor() const { return true; }
    /// The point in local coordinates, unless the object is hidden from hits, flattened or masked there.
    std::optional<Point> reachedAt(Point inParent) const;

private:
    friend class Group;
    struct Listeners;

    Listeners& listeners();
    void detach();

    Group* pParent = nullptr;
    std::unique_ptr<Listeners> pListeners;  // made on demand: most objects have none
    bool pRemoved = false;
};

class Group : public DisplayObject {
public:
    ~Group() override;

    /// A plain group ignores its anchor. With this set, the anchor refers to the live bounds of its children.
    bool anchorChildren = false;
    /// Stands in for the bounds of the children.
    std::optional<Rect> pinnedBounds;

    /// Re-parents the child, or raises it when it is here already. A child put into a removed group is removed.
    void insert(const Ref<DisplayObject>& child);
    /// Index 0 is the back.
    void insertAt(std::size_t index, const Ref<DisplayObject>& child);
    /// Back to front. Copy the list before removing or re-ordering while looping over it.
    const std::vector<Ref<DisplayObject>>& children() const { return pChildren; }
    void removeChildren();

    std::optional<Rect> localBounds() const override;
    void collectHits(Point inParent, std::vector<Ref<DisplayObject>>& hits) override;
    void draw(Painter& painter) const override;

protected:
    bool usesAnchor() const override { return anchorChildren; }
    void collectOwnTextures(std::vector<std::shared_ptr<Texture>>& textures) const override {
        for (const auto& child : pChildren)
            if (child) child->collectTextures(textures);
    }

private:
    friend class DisplayObject;

    std::vector<Ref<DisplayObject>> pChildren;
};

/// The root of the tree. The scenes are its first child, so all else on it lies above them.
const Ref<Group>& stage();

/// Makes a display object in a group, or on the stage when the group is empty.
/// A class that needs its own handle to set itself up does that in a public `init()`.
template <class T, class... Args>
Ref<T> make(const Ref<Group>& parent, Args&&... args) {
    Ref<T> object(std::make_shared<T>(std::forward<Args>(args)...));
    (parent ? parent : stage())->insert(object);
    if constexpr (requires { object->init(); }) object->init();
    return object;
}

inline Ref<Group> newGroup(const Ref<Group>& parent = {}) {
    return make<Group>(parent);
}

/// Removes the object, if there is one, and empties the handle.
template <class T>
void discard(Ref<T>& object) {
    if (const Ref<T> taken = std::exchange(object, {})) taken->removeSelf();
}

}  // namespace frostfin
