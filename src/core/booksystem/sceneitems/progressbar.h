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
    /// Adds to the fill as it stands now, without stars.
    void updatePercent(double percent);
    /// The share that is filled now, 0..1.
    double fill() const { return pBar->xScale; }

    Ref<Image> pBar;
    bool pShowParticles;

private:
    void fillTo(double fraction);
};

}  // namespace frostfin
