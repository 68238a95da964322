// The photo safari: animals peep out from behind the layers of a landscape, or fly across it, for a moment each.
// A card shows the animal that is wanted; the child taps an animal to take its photo, and a photo of the wanted one
// is pinned to the page. At the end all the photos of the game lie in a row.
#pragma once

#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::nature {

class photosafari : public gameabstract {
public:
    struct HidingPlace {
        Point pShowPosition, pHidePosition;  // where the animal's feet are
        bool pFlying = false;
        int pAnimal = 0;  // the serial number of the animal that holds it; 0 while it is free
    };
    struct Layer {
        Ref<Group> group;  // its animals, which its own scenery covers
        Ref<Image> pBackground;
        double pScaleFactor = 0.1;
        std::vector<HidingPlace> pHiddingPlaces;
        std::vector<std::string> pPossibleAnimals;
    };
    struct ShownAnimal {
        Animal animal;
        std::size_t pId = 0;  // in pAnimalsXML
        std::size_t layer = 0, place = 0;
        int serial = 0;
        bool pFlying = false;
        double pRealXScale = 1, pRealYScale = 1;
    };
    struct Photo {
        Ref<Group> group;
        Ref<Image> picture;  // what the camera saw
        std::string animal;  // the card id of the animal that was photographed
    };

    photosafari() : gameabstract("nature.photosafari") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Layer> pLayers;  // those with hiding places, back to front
    std::vector<std::string> pAnimalsXML;
    std::size_t pIndex = 0;  // of the wanted animal, once a round has begun
    Ref<Group> pSolutionImage;
    Ref<Image> pSolutionIcon;
    std::vector<ShownAnimal> pTrash;  // the animals out now
    std::vector<Photo> pPolaroids;    // of the wanted animals, in the order taken
    std::optional<Photo> pLastPhoto;  // the latest photo, right or wrong

private:
    void customStartGame() override;
    void nextIteration() override;
    void buildLayer(const XmlNode& element);
    /// The next animal from `from` on that can be shown, or absent when none can.
    std::optional<std::size_t> findWanted(std::size_t from) const;
    std::optional<std::pair<std::size_t, std::size_t>> findPlace(const std::string& key, bool flies);
    void showWanted(const syllabicdiccionary::Record& record);
    void createNextAnimal();
    void armCreationTimer();
    void stopCreationTimer() { pCreationTimer.cancel(); }
    void onAnimalTouch(int serial);
    void judgePhoto(Photo photo, bool right);
    void restartGame();
    void destroyItem(int serial);
    void destroyTrash();
    void clearPhotos();

    int pGoodAnimalProb = 10;
    Millis pMinExposureTime{1000}, pMaxExposureTime{2000}, pMinCreationTime{500}, pMaxCreationTime{1500};
    Handle pCreationTimer;
    int pSerials = 0;
    bool pHandFree = true;
    bool pDealt = false;                 // a round has chosen its animal, so the next one moves on from it
    std::vector<Ref<Group>> pOldPhotos;  // every photo on the page, for the next start to clear
    std::vector<std::shared_ptr<const SkeletonData>> pFigures;  // loaded once, so that no animal waits to come out
};

}  // namespace frostfin::nature
