// The picture button of screens and popups: it squashes under the finger, springs back and then calls its owner.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/display/image.h"

namespace frostfin {

class elasticbutton : public sceneitemabstract {
public:
    elasticbutton() { pType = "elasticbutton"; }

    Ref<Group> build(const ItemSource& source) override;
    void destroy() override;

    /// The delay counts from the release; without one the last delay stays.
    void setCallback(Callback callback, std::optional<Millis> delay = {});

    /// Runs at the release itself, before the delay, so that the caller knows when the press was made.
    Callback pOnRelease;
    Ref<Image> pMainImage;
    bool pEnabled = true;  // a disabled button still keeps touches from what lies beneath

private:
    void onRelease();
    void animationEnd();

    Callback pCallback;
    Millis pCallbackDelay = 300ms;
    Handle pTimer;
};

}  // namespace frostfin
