#include "core/booksystem/sceneitems/emitter.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/itemattributes.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

const ItemRegistration<emitter> registration("emitter");

}  // namespace

Ref<Group> emitter::build(const ItemSource& source) {
    baseClassBuild(source);
    // Particles cannot be picked up, so an editor shows a marker for them.
    if (getCurrentSceneName().find("editorscene") != std::string::npos)
        newRect(pDisplayGroup, Rect::around({}, {30, 30}), {0.5, 0.8, 0.5});
    pEmitter = newEmitter(pDisplayGroup, pResourcePath + fileNameOf(pItemXML) + ".json", {}, pBasePath);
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
