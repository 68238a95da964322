/*
 * Turns the knob's place into a brightness filter on a picture tinted in the round's colour, and
 * accepts the answer when that brightness is close to zero. Each round draws its own slider range,
 * so the matching place moves. pIntensity carries the last setting from tintObject to checkResult.
 */
#include "core/booksystem/sceneitems/games/paintandcolor/setcolorwithslider.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/tablehelper.h"

namespace frostfin::paintandcolor {
namespace {

const ItemRegistration<setcolorwithslider> registration("paintandcolor.setcolorwithslider");

}  // namespace

setcolorwithslider::setcolorwithslider() : gameabstract("paintandcolor.setcolorwithslider") {}

Ref<Group> setcolorwithslider::build(const ItemSource& source) {
    beforeBuild(source);
    pXMLObjects = unsortTable(requiredList("objects", "object"));
    for (const XmlNode& object : pXMLObjects) object.requiredAttribute("color");
    pObjectToTint = newPicture(pItemXML.required("iamgetotint"));
    const XmlNode slider = pItemXML.required("slider");
    pSlider = newPicture(slider);
    pKnob = std::make_unique<Slider>(*this, pSlider,
                                     Slider::Rules{.left = slider.requiredNumber("leftlimit"),
                                                   .right = slider.requiredNumber("rightlimit"),
                                                   .onMove = [this](double along) { tintObject(along); }});
    return pDisplayGroup;
}

void setcolorwithslider::nextIteration() {
    beforeNextIteration();
    if (pReference) pReference->removeSelf();
    // Wraps from the last reference to the first.
    pIndex = pIndex % getLength(pXMLObjects) + 1;
    const XmlNode& object = pXMLObjects[pIndex - 1];
    pReference = newPicture(object);
    pObjectToTint->tint = hex2rgb(object.requiredAttribute("color"));
    pKnob->setValue(0);
    pRandomDistance = rng().between(100, 200) / 100.0;
    // At 0 the intensity is -1 whatever range was drawn, so a round opens at its darkest and
    // unsolved.
    tintObject(0);
}

// From the darkest at the left end, through the reference's own colour, to brighter than it at the right.
void setcolorwithslider::tintObject(double along) {
    // With a distance of 1.5 the right end gives 0.5 and the match lies at 1 / 1.5, about 0.67
    // along; the tolerance accepts roughly 0.6 to 0.73.
    pIntensity = along * pRandomDistance - 1;
    pObjectToTint->filter = {.kind = Filter::Kind::brightness, .intensity = pIntensity};
}

void setcolorwithslider::checkResult() {
    if (std::abs(pIntensity) < kTolerance) return goodAnswer();
    badAnswer(reopenInput(), kRetryPause);
}

}  // namespace frostfin::paintandcolor
