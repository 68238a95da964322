// What the two search games share: a picture a round on which every place has to be found, and a hand that points
// at one until the first find. There is no wrong answer: a tap beside the places only clicks.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::perception {

class searchgame : public gameabstract {
public:
    static constexpr int kCoinsPerFind = 15;

    using gameabstract::gameabstract;

    Ref<Image> pBackgroundImage;

protected:
    virtual bool isAllFound() const = 0;

    /// Replaces the last round's picture with the element's, and opens input.
    void showPicture(const XmlNode& element);
    void pointAt(Point place);
    void checkResult() override;
};

}  // namespace frostfin::perception
