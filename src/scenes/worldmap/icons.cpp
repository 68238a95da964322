#include "scenes/worldmap/icons.h"

#include "core/booksystem/libs/localize.h"
#include "core/libs/advancedtext.h"
#include "core/libs/autosizedimage.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

const std::string kFolder = kWorldMapFolder;
constexpr double kContinentIconScale = 1.7;
constexpr double kGameIconScale = 1.2;  // on screen, whatever its continent's zoom
constexpr double kCaptionRoom = 156;    // or those of neighbouring icons would meet
constexpr Millis kMoveTime = 400ms, kFadeTime = 300ms;
// White captions lie over ice and sand as well as sea.
constexpr Color kCaptionInk{0.23, 0.2, 0.33};

}  // namespace

GameIcon::GameIcon(XmlNode element, Point spreadPlace, double restScale)
    : pElement(std::move(element)),
      pGame{pElement.requiredAttribute("book"), pElement.requiredAttribute("id"), pElement.attribute("scene")},
      pIsReady(pElement.attribute("ready") != "false"),
      pRealPlace(spreadPlace),
      pOriginalScale(restScale) {}

void GameIcon::init() {
    const Ref<Group> icon = self<Group>();
    const XmlNode picture = pElement.required("image");
    newAutoSizedImage(icon, kFolder + picture.text(), picture.size());
    addCaption();
    if (!gProgressManager->isGameCompleted(gUsersManager->getCurrentUserId(), pGame.book, pGame.id))
        if (const auto badge = newAutoSizedImage(icon, kFolder + "minicard.png", Size{47, 69}, {40, 25}))
            badge->rotation = 10;
    setScale(pOriginalScale);
    alpha = 0;
}

// A second line would lie on the picture, so a long caption shrinks instead.
void GameIcon::addCaption() {
    const std::string words = _->getTranslationFromXML(pElement.required("text")).value_or("");
    const auto caption = newAdvancedText(self<Group>(), {.text = words, .y = -80, .font = "Lobster1.4", .fontSize = 30},
                                         {.shadow = TextShadow{}, .stroke = TextStroke{kCaptionInk, 1.5}});
    if (caption->width() > kCaptionRoom) caption->setScale(kCaptionRoom / caption->width());
}

Continent::Continent(const Ref<Group>& map, const ContinentPlan& plan) : pPlan(plan), pIcon(newGroup(map)) {
    newAutoSizedImage(pIcon, kFolder + plan.pId + "icon.png", Size{118, 121});
    pIcon->setPosition(plan.pIcon);
    pIcon->setScale(kContinentIconScale);
    pIcon->alpha = 0;
    if (const auto list = xmlparser::loadRoot(iconsFolderOf(plan.pId) + "icons.xml", "layer"))
        for (const XmlNode& element : list->children("icon")) addGameIcon(map, element);
}

void Continent::addGameIcon(const Ref<Group>& map, const XmlNode& element) {
    const std::size_t index = pGameIcons.size();
    const Point place = index < pPlan.pGamePlaces.size() ? pPlan.pGamePlaces[index] : pPlan.pIcon;
    pGameIcons.push_back(make<GameIcon>(map, element, place, kGameIconScale / pPlan.pZoomScale));
    pGameIcons.back()->setPosition(pPlan.pIcon);
}

void Continent::spread() {
    pActive = true;
    cancelTweens(pIcon);
    pIcon->animate({.alpha = 0, .time = kMoveTime});
    for (const auto& game : pGameIcons) {
        cancelTweens(game);
        game->animate(
            {.x = game->pRealPlace.x, .y = game->pRealPlace.y, .time = kMoveTime, .easing = easing::outCubic});
        game->animate({.alpha = 1, .time = kFadeTime, .delay = 100ms});
    }
}

void Continent::gather() {
    pActive = false;
    cancelTweens(pIcon);
    pIcon->animate({.alpha = 1, .time = kMoveTime});
    for (const auto& game : pGameIcons) {
        cancelTweens(game);
        game->animate({.x = pPlan.pIcon.x, .y = pPlan.pIcon.y, .time = kMoveTime, .easing = easing::inCubic});
        game->animate({.alpha = 0, .time = kFadeTime});
    }
}

}  // namespace frostfin
