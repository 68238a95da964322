// Notes what touches during a step, while the world may not be changed, so that it can be reported afterwards.
// It speaks of whole bodies, however many pieces they are made of.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <map>

#include "engine/physics/body.h"

namespace frostfin {

class ContactLog : public b2ContactListener {
public:
    struct Entry {
        enum class Kind { began, ended, impact };
        Kind kind;
        std::shared_ptr<Body> first, second;
        double force = 0;
    };

    std::vector<Entry> take();

private:
    using Pair = std::pair<Body*, Body*>;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    void note(Entry::Kind kind, b2Contact* contact);

    std::vector<Entry> pEntries;
    std::map<Pair, int> pTouchingPieces;
    std::map<Pair, std::size_t> pImpactEntries;
};

}  // namespace frostfin
