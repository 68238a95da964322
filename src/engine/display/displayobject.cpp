/*
 * Keeps the display tree consistent and carries coordinates and events through it. A group's list
 * holds references to its children, while a child points back with a plain pointer; insertAt,
 * detach and the group's destructor keep the two sides in step. Positions go up the tree through
 * toParent and toContent, and hits come down it through reachedAt, which applies the inverse at
 * each level. Removal sets a flag first, and from then on no listener can be added and no hit is
 * reported.
 */
#include "engine/display/displayobject.h"

#include <map>

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace frostfin {

// The rightmost factor acts first: it brings the picture's centre to the origin, so scale and
// rotation turn about that centre. With default values, pixel (32, 16) of a 64 by 32 picture lands
// on local (0, 0).
Transform Mask::placement() const {
    const Point centre = Rect::at({}, texture ? texture->size() : Size{}).centre();
    return Transform::of({x, y}, rotation, xScale, yScale) * Transform{.tx = -centre.x, .ty = -centre.y};
}

// A mask without a texture, or scaled to 0 and so without an inverse, shows no point at all.
bool Mask::shows(Point local) const {
    const Transform toLocal = placement();
    return texture && toLocal.determinant() != 0 && texture->stencil().contains(toLocal.inverse()(local));
}

std::optional<Mask> loadMask(const std::string& file, Directory directory) {
    auto texture = loadTexture(file, directory);
    if (!texture) return {};
    return Mask{std::move(texture)};
}

struct DisplayObject::Listeners {
    Lifetime lifetime;  // apart from the object's, so that cancelOwned leaves it touchable
    Signal<bool(const Touch&)> touch;
    Signal<bool(const Tap&)> tap;
    std::map<std::string, Signal<void(const Event&)>> named;
    Signal<void()> removal;
};

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

Handle DisplayObject::animate(TweenTo to) {
    return tween(self(), std::move(to));
}

Ref<Group> DisplayObject::parent() const {
    return pParent ? pParent->self<Group>() : Ref<Group>();
}

void DisplayObject::toFront() {
    if (pParent) pParent->insert(self());
}

void DisplayObject::toBack() {
    if (pParent) pParent->insertAt(0, self());
}

// The search result goes unchecked because a set pParent implies an entry in that group's list.
// Erasing may drop the last reference to this object, so callers hold one of their own.
void DisplayObject::detach() {
    if (!pParent) return;
    auto& siblings = std::exchange(pParent, nullptr)->pChildren;
    const auto place = std::find(siblings.rbegin(), siblings.rend(), self());
    // A reverse iterator's base() lies one past its element, hence the step: for the last of three
    // children it yields index 2, not 3.
    siblings.erase(std::next(place).base());
}

void DisplayObject::removeSelf() {
    // Set before anything else, so a listener that removes the object again returns here.
    if (std::exchange(pRemoved, true)) return;
    // Keeps the object alive once detach has taken it out of its parent's list.
    const auto kept = self();
    endLifetime();
    detach();
    if (const auto group = kept.as<Group>()) group->removeChildren();
    if (pListeners) {
        removeListeners();
        // By now the parent is gone and a group's children are removed, but the mask and the
        // object's own resources are still there for the listeners.
        pListeners->removal.emit();
        pListeners->removal.clear();
    }
    mask.reset();
    release();
    freeLater(kept.shared());
}

bool DisplayObject::isShown() const {
    return !pRemoved && isVisible && alpha > 0 && (!pParent || pParent->isShown());
}

double DisplayObject::width() const {
    return localBounds().value_or(Rect{}).width();
}

double DisplayObject::height() const {
    return localBounds().value_or(Rect{}).height();
}

Rect DisplayObject::contentBounds() const {
    return toContent()(localBounds().value_or(Rect{}));
}

// The anchor shift acts before scale and rotation, which makes the anchor the pivot too. For
// bounds from -50 to 50, anchorX 0 shifts by 50 and puts the left edge on x; 0.5 shifts by 0.
Transform DisplayObject::toParent() const {
    const Transform placed = Transform::of(position(), rotation, xScale, yScale);
    const auto bounds = usesAnchor() ? localBounds() : std::nullopt;
    if (!bounds) return placed;
    return placed * Transform{.tx = -(bounds->left + anchorX * bounds->width()),
                              .ty = -(bounds->top + anchorY * bounds->height())};
}

Transform DisplayObject::toContent() const {
    return pParent ? pParent->toContent() * toParent() : toParent();
}

// Callers check pRemoved first, so a removed object never gets a new set.
DisplayObject::Listeners& DisplayObject::listeners() {
    if (!pListeners) pListeners = std::make_unique<Listeners>();
    return *pListeners;
}

Handle DisplayObject::onTouch(std::function<bool(const Touch&)> listener) {
    return pRemoved ? Handle() : onTouch(listeners().lifetime, std::move(listener));
}

Handle DisplayObject::onTap(std::function<bool(const Tap&)> listener) {
    return pRemoved ? Handle() : onTap(listeners().lifetime, std::move(listener));
}

Handle DisplayObject::onTouch(const Lifetime& owner, std::function<bool(const Touch&)> listener) {
    return pRemoved ? Handle() : listeners().touch.connect(owner, std::move(listener));
}

Handle DisplayObject::onTap(const Lifetime& owner, std::function<bool(const Tap&)> listener) {
    return pRemoved ? Handle() : listeners().tap.connect(owner, std::move(listener));
}

Handle DisplayObject::addEventListener(const std::string& name, std::function<void(const Event&)> listener) {
    return pRemoved ? Handle() : listeners().named[name].connect(listeners().lifetime, std::move(listener));
}

Handle DisplayObject::onRemove(std::function<void()> listener) {
    return pRemoved ? Handle() : listeners().removal.connect(listeners().lifetime, std::move(listener));
}

void DisplayObject::swallowInput() {
    onTouch([](const Touch&) { return true; });
    onTap([](const Tap&) { return true; });
}

// Leaves `removal` alone, so onRemove listeners outlast this call and removeSelf can still emit to
// them.
void DisplayObject::removeListeners() {
    if (!pListeners) return;
    pListeners->touch.clear();
    pListeners->tap.clear();
    for (auto& [name, signal] : pListeners->named) signal.clear();
}

bool DisplayObject::hasTouchListeners() const {
    return pListeners && pListeners->touch.hasListeners();
}

bool DisplayObject::hasTapListeners() const {
    return pListeners && pListeners->tap.hasListeners();
}

// Works on a copy so that the target can be set for this object without changing the caller's
// event.
bool DisplayObject::dispatchTouch(const Touch& touch) {
    if (!pListeners) return false;
    Touch addressed = touch;
    addressed.target = self();
    return pListeners->touch.emit(addressed);
}

bool DisplayObject::dispatchTap(const Tap& tap) {
    if (!pListeners) return false;
    Tap addressed = tap;
    addressed.target = self();
    return pListeners->tap.emit(addressed);
}

void DisplayObject::dispatchEvent(const Event& event) {
    if (!pListeners) return;
    // Uses find because indexing would add an empty signal for each unknown name.
    if (const auto found = pListeners->named.find(event.name); found != pListeners->named.end())
        found->second.emit(event);
}

// isHitTestable overrides both visibility and alpha, but not removal, a flattened transform or the
// mask. The mask is tested last, as it needs the local point.
std::optional<Point> DisplayObject::reachedAt(Point inParent) const {
    if (pRemoved || !(isHitTestable || (isVisible && alpha > 0))) return {};
    const Transform placed = toParent();
    if (placed.determinant() == 0) return {};
    const Point local = placed.inverse()(inParent);
    if (mask && !mask->shows(local)) return {};
    return local;
}

bool DisplayObject::containsLocal(Point point) const {
    const auto bounds = localBounds();
    return bounds && bounds->contains(point);
}

void DisplayObject::collectHits(Point inParent, std::vector<Ref<DisplayObject>>& hits) {
    if (const auto local = reachedAt(inParent); local && containsLocal(*local)) hits.push_back(self());
}

// Children may outlive the group through other references and must not keep a pointer to it.
Group::~Group() {
    for (const auto& child : pChildren) child->pParent = nullptr;
}

void Group::insert(const Ref<DisplayObject>& child) {
    insertAt(pChildren.size(), child);
}

void Group::insertAt(std::size_t index, const Ref<DisplayObject>& child) {
    const Ref<DisplayObject> moved = child;  // the argument may be an element of the list that it leaves
    if (moved->isRemoved()) return;
    if (isRemoved()) return moved->removeSelf();
    // Climbs from this group to its root before anything is changed, so a throw leaves the tree as
    // it was. A cycle would make toContent and isShown recurse without end.
    for (const DisplayObject* above = this; above; above = above->pParent)
        if (above == &*moved) throw std::logic_error("a group cannot be put into itself");

    moved->detach();
    moved->pParent = this;
    // The index counts positions after the child has left its old place. Raising one of three
    // children passes 3 while two remain, and the clamp makes it 2.
    pChildren.insert(pChildren.begin() + std::min(index, pChildren.size()), moved);
}

void Group::removeChildren() {
    // A removal listener may move or remove the other children.
    const auto children = pChildren;
    // The copy keeps the children alive and the loop valid; the parent check skips those that a
    // listener has moved elsewhere.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->pParent == this) (*child)->removeSelf();
}

// Starts from no rectangle rather than an empty one, which would pull in the origin: a lone child
// spanning 15 to 25 gives just that, not 0 to 25. Hidden children count too.
std::optional<Rect> Group::localBounds() const {
    if (pinnedBounds) return pinnedBounds;
    std::optional<Rect> all;
    for (const auto& child : pChildren) {
        const auto bounds = child->localBounds();
        if (!bounds) continue;
        const Rect placed = child->toParent()(*bounds);
        all = all ? all->united(placed) : placed;
    }
    return all;
}

// A group that is hidden, flattened or masked at the point cuts off its whole subtree. Walking the
// list backwards yields the front objects first.
void Group::collectHits(Point inParent, std::vector<Ref<DisplayObject>>& hits) {
    const auto local = reachedAt(inParent);
    if (!local) return;
    for (auto child = pChildren.rbegin(); child != pChildren.rend(); ++child) (*child)->collectHits(*local, hits);
}

void Group::draw(Painter& painter) const {
    for (const auto& child : pChildren) painter.drawObject(*child);
}

}  // namespace frostfin
