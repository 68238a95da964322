// The colour slider: a picture in a round's colour is shown darkened beside a reference in that colour, and the
// child slides a knob until the two look alike, then presses the check button.
#pragma once

#include "core/booksystem/sceneitems/games/common/slider.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::paintandcolor {

class setcolorwithslider : public gameabstract {
public:
    static constexpr double kTolerance = 0.1;  // of brightness either side of the reference's
    static constexpr Millis kRetryPause = 300ms;

    setcolorwithslider();
    Ref<Group> build(const ItemSource& source) override;

    /// The brightness at a place of the knob, from 0 at the left end to 1 at the right.
    void tintObject(double along);

    std::vector<XmlNode> pXMLObjects;  // the references, shuffled once and dealt round and round
    int pIndex = 0;
    Ref<Image> pReference, pObjectToTint, pSlider;
    std::unique_ptr<Slider> pKnob;
    double pRandomDistance = 1;  // how far the right end lies past the reference's brightness, from 1 to 2
    double pIntensity = -1;

private:
    void nextIteration() override;
    void checkResult() override;
};

}  // namespace frostfin::paintandcolor
