/*
 * Loads a particle effect from its JSON file and passes start, stop and pause on to it, or does
 * nothing when no effect was loaded.
 */
#include "core/booksystem/sceneitems/emitter.h"

#include "core/booksystem/sceneitems/itemattributes.h"

namespace frostfin {
namespace {

const ItemRegistration<emitter> registration("emitter");

}  // namespace

Ref<Group> emitter::build(const ItemSource& source) {
    baseClassBuild(source);
    pEmitter = newEmitter(pDisplayGroup, pResourcePath + fileNameOf(pItemXML) + ".json", {}, pBasePath);
    // Kept after its particles have ended, so that start() can run it again.
    if (pEmitter) pEmitter->removesItself = false;
    return pDisplayGroup;
}

void emitter::start() {
    if (pEmitter) pEmitter->start();
}

void emitter::stop() {
    if (pEmitter) pEmitter->stop();
}

void emitter::pause() {
    if (pEmitter) pEmitter->pause();
}

}  // namespace frostfin
