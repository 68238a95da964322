// The physics that games describe in their elements: materials, and the unseen walls that things bounce off.
#pragma once

#include "core/libs/xmlparser.h"
#include "engine/physics/physics.h"

namespace frostfin {

/// A fixed body, unless @bodytype says otherwise, of the element's @density, @friction and @bounce.
BodyOptions materialOf(const XmlNode& element);

/// An unseen fixed body.
Ref<Body> newWall(const Ref<Group>& parent, const Rect& rect);
/// An unseen rectangle of the element's @width, @height and @rotation, for the caller to place and give a body.
Ref<DisplayObject> newUnseenBox(const Ref<Group>& parent, const XmlNode& element);

}  // namespace frostfin
