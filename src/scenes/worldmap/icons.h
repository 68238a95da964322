// The icons on the world map: a big one for each continent, and those of its games, which spread out from it.
#pragma once

#include "core/libs/advancedtext.h"
#include "core/libs/xmlparser.h"
#include "engine/display/displayobject.h"
#include "scenes/launchgame.h"
#include "scenes/worldmap/continenttable.h"

namespace frostfin {

/// One way for a caption to stand: in one of its forms (one line, or two), on a side of the picture and, above or
/// below it, so far to the right of its middle.
struct CaptionPlace {
    enum Side { above, below, left, right };

    std::size_t form = 0;
    Side side = above;
    double aside = 0;
};

/// A game's picture and caption, and a small card for as long as the game has not been completed.
class GameIcon : public Group {
public:
    GameIcon(XmlNode element, Point spreadPlace, double restScale);
    void init();

    const XmlNode pElement;
    const GameAddress pGame;
    const bool pIsReady;
    const Point pRealPlace;
    const double pOriginalScale;
    Ref<AdvancedTextObject> pCaption;

    // Once spread, in map units.
    /// Its picture, and its card or the room that the card leaves.
    Rect footprint() const { return inMap(pFootprint); }
    /// Right above the picture, where any caption reads as this game's name.
    Rect titleRoom() const;
    Rect captionBounds(CaptionPlace place) const;

    std::size_t captionForms() const { return pForms.size(); }
    std::size_t captionLines(std::size_t form) const { return std::ranges::count(pForms.at(form).text, '\n') + 1; }
    void putCaption(CaptionPlace place);

private:
    struct Form {
        std::string text;
        Size size;
    };

    void addCaption();
    Point captionCentre(CaptionPlace place) const;
    Rect inMap(const Rect& local) const;

    // In its own units.
    Rect pPicture, pFootprint;
    std::vector<Form> pForms;
};

class Continent {
public:
    /// All its icons start transparent.
    Continent(const Ref<Group>& map, const ContinentPlan& plan);

    /// The continent's icon gives way to those of its games.
    void spread();
    void gather();
    bool isActive() const { return pActive; }

    const ContinentPlan& pPlan;
    const Ref<Group> pIcon;
    std::vector<Ref<GameIcon>> pGameIcons;

private:
    void addGameIcon(const Ref<Group>& map, const XmlNode& element);

    bool pActive = false;
};

}  // namespace frostfin
