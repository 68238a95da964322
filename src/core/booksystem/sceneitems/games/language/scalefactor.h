// For the people who fill the dictionary: each animal of the user's language beside the bear, with a slider that
// scales it and writes the factor to the log, the one that an entry's scale correction should hold. It never ends.
#pragma once

#include "core/booksystem/sceneitems/games/common/slider.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"
#include "core/libs/spineobject.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin::language {

class scalefactor : public gameabstract {
public:
    scalefactor() : gameabstract("language.scalefactor") {}
    Ref<Group> build(const ItemSource& source) override;
    /// The next entry that has an animal, at its starting scale wherever the knob stands.
    void nextIteration() override;

    /// An entry's animal as the dictionary signs it, in the game group. Empty for an entry without one.
    Ref<Skeleton> paintAnimal(const syllabicdiccionary::Traits& record);
    /// 0 at the track's left end, 1 in its middle and 2 at its right end.
    double factor() const;

    std::vector<Word> pDiccionary;
    std::size_t pIndex = 0;  // of the entry shown, counted from 1
    Ref<Skeleton> pReference, pAnimal;
    double pOriginalScale = 1;
    std::string pName;
    Ref<Image> pSlider;  // the knob
    Ref<Image> pNextButton;
    /// The rigs of the animal shown, of the next one, and of the one just left, until it is let go.
    std::unique_ptr<SkeletonReading> pShown, pNext, pLeaving;

private:
    static SpineOptions filesOf(const syllabicdiccionary::Traits& record);
    /// One part of the work that the animals' rigs need, in each frame.
    void readOn();
    void scaleAnimal();

    std::unique_ptr<Slider> pKnob;
    bool pJustShown = false;
};

}  // namespace frostfin::language
