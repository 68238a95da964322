// The item that shows a particle effect.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/particles/emitter.h"

namespace frostfin {

class emitter : public sceneitemabstract {
public:
    emitter() { pType = "emitter"; }

    Ref<Group> build(const ItemSource& source) override;

    void start();
    void stop();
    void pause() override;

    Ref<Emitter> pEmitter;
};

}  // namespace frostfin
