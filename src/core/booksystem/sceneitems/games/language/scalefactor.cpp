#include "core/booksystem/sceneitems/games/language/scalefactor.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/libs/spineobject.h"
#include "engine/base/log.h"

namespace frostfin::language {
namespace {

const ItemRegistration<scalefactor> registration("language.scalefactor");

// The button stands higher than the lowest row that a wide screen shows.
constexpr Point kReferenceAt{300, 600}, kAnimalAt{999, 600}, kNextAt{1100, 700};
constexpr Size kNextSize{200, 200};

}  // namespace

Ref<Group> scalefactor::build(const ItemSource& source) {
    beforeBuild(source);
    syllabicdiccionary::load();
    pDiccionary = syllabicdiccionary::getWords();
    // Entries without an animal have nothing to scale.
    std::erase_if(pDiccionary, [](const Word& word) { return !word.spine; });
    if (const auto bear = syllabicdiccionary::getItem("BEAR", {.language = syllabicdiccionary::kBase}))
        pReference = paintAnimal(*bear);
    if (pReference)
        pReference->setPosition(kReferenceAt);
    else
        logLine("scalefactor: the dictionary has no BEAR to compare with");

    pNextButton = newImage(pGameGroup, "resource/common/playbutton_big.png", kNextSize);
    pNextButton->setPosition(kNextAt);
    onTap(pNextButton, [this] { nextIteration(); });
    // The knob starts in the middle, where the animal keeps the scale that the dictionary gives it.
    const XmlNode slider = pItemXML.required("slider");
    pSlider = newPicture(slider);
    pKnob = std::make_unique<Slider>(*this, pSlider,
                                     Slider::Rules{.left = slider.requiredNumber("leftlimit"),
                                                   .right = slider.requiredNumber("rightlimit"),
                                                   .onMove = [this](double) { scaleAnimal(); },
                                                   .onRelease =
                                                       [this](double) {
                                                           scaleAnimal();
                                                           logLine("{}{}", pName, factor());
                                                       }});
    pKnob->setValue(0.5);
    binder().everyFrame([this] { readOn(); });
    return pDisplayGroup;
}

SpineOptions scalefactor::filesOf(const syllabicdiccionary::Traits& record) {
    const std::string rig = std::string(Animal::kFolder) + record.spine->name;
    return {.skeletonFile = rig + ".json", .atlasFile = rig + ".atlas", .imagesPath = Animal::kFolder};
}

Ref<Skeleton> scalefactor::paintAnimal(const syllabicdiccionary::Traits& record) {
    if (!record.spine) return {};
    const Ref<Skeleton> animal = newSpineObject(pGameGroup, filesOf(record));
    if (!animal) return {};
    pOriginalScale = record.spine->xScale;
    pName = record.spine->name;
    // A negative sign turns the animal round; it must never stand it on its head.
    animal->xScale = pOriginalScale;
    animal->yScale = std::abs(pOriginalScale);
    if (animal->findAnimation("idle")) animal->setAnimation(0, "idle", true);
    return animal;
}

// Reading an animal's rig costs more than a frame may, so the next one is read a part a frame while this one is
// shown, and what this one leaves is let go in a frame of its own.
void scalefactor::nextIteration() {
    discard(pAnimal);
    if (pDiccionary.empty()) return;
    pIndex = pIndex % pDiccionary.size() + 1;
    pLeaving = std::move(pShown);
    pShown = std::move(pNext);
    if (pShown) pShown->finish();
    pAnimal = paintAnimal(pDiccionary[pIndex - 1]);
    if (pAnimal) pAnimal->setPosition(kAnimalAt);
    const SpineOptions next = filesOf(pDiccionary[pIndex % pDiccionary.size()]);
    pNext = std::make_unique<SkeletonReading>(next.skeletonFile, *next.atlasFile, *next.imagesPath);
    pJustShown = true;
}

void scalefactor::readOn() {
    if (std::exchange(pJustShown, false)) return;  // that frame had its animal to make
    if (pLeaving)
        pLeaving.reset();
    else if (pNext && !pNext->isDone())
        pNext->advance();
}

double scalefactor::factor() const {
    return 2 * pKnob->value();
}

void scalefactor::scaleAnimal() {
    if (!pAnimal) return;
    pAnimal->xScale = pOriginalScale * factor();
    pAnimal->yScale = std::abs(pOriginalScale) * factor();
}

}  // namespace frostfin::language
