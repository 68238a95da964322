/*
 * Loads a skeleton and makes it the item's display group, then sets the mixes before it starts the
 * idle animation, if one is named.
 */
#include "core/booksystem/sceneitems/spineobject.h"

#include "core/libs/spineobject.h"

namespace frostfin {
namespace {

const ItemRegistration<spineobject> registration("spineobject");

void fillInDefaults(XmlNode& element) {
    const std::string skeleton = element.requiredAttribute("skeletonfile");
    const std::string stem = skeleton.substr(0, skeleton.size() - std::string_view(".json").size());
    // Defaults are written into the element so that the required lookups in build succeed. For
    // "cat.json" the atlas becomes "cat.atlas", and an empty images path leads to the resource
    // folder itself.
    element.setProperty("imagespath", element.attribute("imagespath").value_or(""));
    element.setProperty("atlasfile", element.attribute("atlasfile").value_or(stem + ".atlas"));
}

}  // namespace

Ref<Group> spineobject::build(const ItemSource& source) {
    baseClassBuild(source);
    fillInDefaults(pItemXML);
    const auto path = [this](const char* attribute) { return pResourcePath + pItemXML.requiredAttribute(attribute); };
    // baseClassBuild was needed for the resource path; its plain group now gives way, because
    // skeleton() expects pDisplayGroup to be the skeleton.
    discard(pDisplayGroup);
    pDisplayGroup = newSpineObject({}, {path("skeletonfile"), path("atlasfile"), path("imagespath")});
    if (!pDisplayGroup) return {};

    for (const XmlNode& mix : pItemXML.children("mixes", "mix")) createMix(mix);
    if (const auto idle = pItemXML.attribute("idleanimation")) skeleton()->setAnimation(0, *idle, true);
    return pDisplayGroup;
}

void spineobject::createMix(const XmlNode& element) {
    skeleton()->setMix(element.requiredAttribute("from"), element.requiredAttribute("to"),
                       element.requiredNumber("duration"));
}

}  // namespace frostfin
