// The item that shows one picture.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/display/image.h"

namespace frostfin {

class image : public sceneitemabstract {
public:
    image() { pType = "image"; }

    Ref<Group> build(const ItemSource& source) override;

    Ref<Image> pMainImage;
};

}  // namespace frostfin
