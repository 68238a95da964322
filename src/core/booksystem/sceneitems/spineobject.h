// The item that shows a skeletal animation. The skeleton is its display group, placed by its own origin.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin {

class spineobject : public sceneitemabstract {
public:
    spineobject() { pType = "spineobject"; }

    Ref<Group> build(const ItemSource& source) override;

    Ref<Skeleton> skeleton() const { return pDisplayGroup.as<Skeleton>(); }

private:
    void createMix(const XmlNode& element);
};

}  // namespace frostfin
