/*
 * Shows the picture named by the element, found under the resource path that baseClassBuild has to
 * settle first.
 */
#include "core/booksystem/sceneitems/image.h"

#include "core/booksystem/sceneitems/itemattributes.h"
#include "core/libs/autosizedimage.h"

namespace frostfin {
namespace {

const ItemRegistration<image> registration("image");

}  // namespace

Ref<Group> image::build(const ItemSource& source) {
    baseClassBuild(source);
    pMainImage = newAutoSizedImage(pDisplayGroup, pResourcePath + fileNameOf(pItemXML), pItemXML.size());
    // Without a picture the group is still returned, only empty.
    if (pMainImage) pMainImage->blendMode = blendModeOf(pItemXML);
    return pDisplayGroup;
}

}  // namespace frostfin
