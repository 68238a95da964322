// The container item. Its builder makes the children, which are placed relative to it and share its resource path.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"

namespace frostfin {

class group : public sceneitemabstract {
public:
    group() { pType = "group"; }

    Ref<Group> build(const ItemSource& source) override;

    std::vector<Ref<sceneitemabstract>> pChildren;  // filled by the scene layer only
};

}  // namespace frostfin
