// Gives a Box2D body its shape and material.
#pragma once

#include "engine/physics/body.h"

namespace frostfin {

/// The shape is centred on the body's origin. Returns where that lies in the object's local coordinates.
Point addFixtures(b2Body& body, const DisplayObject& object, const BodyOptions& options);

}  // namespace frostfin
