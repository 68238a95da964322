// The energy bar that fills as a game advances. Its origin is the centre of its back, and it is full when built.
#pragma once

#include "core/booksystem/sceneitems/resettable.h"
#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/display/image.h"

namespace frostfin {

class progressbar : public sceneitemabstract, public Resettable {
public:
    explicit progressbar(bool showParticles = true);

    Ref<Group> build(const ItemSource& source) override;
    /// Also cancels every other tween of the app.
    void destroy() override;

    void reset() override;
    void update(double iteration = 1, double maxIterations = 1);
    /// Adds to the share that the bar is on its way to, without stars.
    void updatePercent(double percent);
    /// The share, 0..1, that the bar shows or is on its way to.
    double fill() const { return pFill; }

    Ref<Image> pBar;
    bool pShowParticles;

private:
    void fillTo(double fraction);

    double pFill = 1;
};

}  // namespace frostfin
