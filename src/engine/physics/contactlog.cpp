/*
 * Turns Box2D's contacts between fixtures into entries about pairs of bodies. A count for each
 * pair lets only its first and last touching piece make an entry. That count outlives take, since
 * contacts last from step to step.
 */
#include "engine/physics/contactlog.h"

#include <box2d/box2d.h>

#include <numeric>

namespace frostfin {
namespace {

Body* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

std::pair<Body*, Body*> pairOf(b2Contact* contact) {
    // Box2D may name two bodies in either order; sorting their addresses gives both orders one
    // key.
    return std::minmax({bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB())}, std::less<>());
}

}  // namespace

std::vector<ContactLog::Entry> ContactLog::take() {
    pImpactEntries.clear();
    return std::exchange(pEntries, {});
}

void ContactLog::BeginContact(b2Contact* contact) {
    if (++pTouchingPieces[pairOf(contact)] == 1) note(Entry::Kind::began, contact);
}

void ContactLog::EndContact(b2Contact* contact) {
    if (--pTouchingPieces[pairOf(contact)] > 0) return;
    pTouchingPieces.erase(pairOf(contact));
    note(Entry::Kind::ended, contact);
}

void ContactLog::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    // This index points into pEntries, so take must empty both together. Until then a pair's
    // impulses add up in one entry.
    const auto [entry, isNew] = pImpactEntries.try_emplace(pairOf(contact), pEntries.size());
    if (isNew) note(Entry::Kind::impact, contact);
    pEntries[entry->second].force +=
        std::accumulate(impulse->normalImpulses, impulse->normalImpulses + impulse->count, 0.0);
}

void ContactLog::note(Entry::Kind kind, b2Contact* contact) {
    pEntries.push_back(
        {kind, bodyOf(contact->GetFixtureA())->shared_from_this(), bodyOf(contact->GetFixtureB())->shared_from_this()});
}

}  // namespace frostfin
