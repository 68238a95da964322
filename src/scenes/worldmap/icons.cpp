/*
 * Builds the icon of a continent and those of its games from the continent's icons.xml, and moves
 * the games between two states: gathered on the continent's icon, or spread over its land. A
 * Continent adds its GameIcons one by one, each measuring its picture, card and caption forms, and
 * then passes the whole list to arrangeCaptions. Those measurements are given in map units as they
 * will be once spread, so they can be used while the icons still lie gathered and transparent.
 * After that, spread() and gather() animate only position and alpha.
 */
#include "scenes/worldmap/icons.h"

#include "core/booksystem/libs/localize.h"
#include "core/libs/advancedtext.h"
#include "core/libs/autosizedimage.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/fonts.h"
#include "scenes/worldmap/captions.h"

namespace frostfin {
namespace {

const std::string kFolder = kWorldMapFolder;
constexpr double kGameIconScale = 1.2;  // on screen, whatever its continent's zoom
constexpr Point kBadgePlace{40, 25};
constexpr Size kBadge{47, 69};
constexpr double kBadgeTurn = 10;
constexpr char kCaptionFont[] = "Lobster1.4";
constexpr double kCaptionSize = 30;
constexpr double kLongestLine = 250;  // a longer caption takes two lines
constexpr double kCaptionGap = 2;     // from its own picture
constexpr double kTitleRoom = 40;     // about a line
constexpr Millis kMoveTime = 400ms, kFadeTime = 300ms;
// White captions lie over ice and sand as well as sea.
constexpr Color kCaptionInk{0.23, 0.2, 0.33};

/// One line where it is short enough, and two where there is a blank to break at: the two most even ones.
std::vector<std::string> formsOf(const std::string& words) {
    // Without the font nothing can be measured, so the words stay one line, whatever their length.
    const auto font = fonts().find(kCaptionFont);
    if (!font) return {words};
    const auto width = [&](const std::string& line) {
        return font->layOut(line, kCaptionSize, {}, Align::center).size.width;
    };
    std::vector<std::string> forms;
    if (width(words) <= kLongestLine) forms.push_back(words);
    std::optional<std::pair<double, std::string>> twoLines;
    // Each blank is tried as the break, and the split whose wider line is narrowest wins. Widths
    // of 160 and 140 beat 210 and 90, since 160 is less than 210; on a tie the earlier break
    // stays.
    for (std::size_t blank = words.find(' '); blank != std::string::npos; blank = words.find(' ', blank + 1)) {
        const std::string first = words.substr(0, blank), second = words.substr(blank + 1);
        const double wider = std::max(width(first), width(second));
        if (!twoLines || wider < twoLines->first) twoLines.emplace(wider, first + '\n' + second);
    }
    if (twoLines) forms.push_back(twoLines->second);
    // A long caption without a blank still gets its full line, so the list is never empty and form
    // 0 exists for putCaption().
    if (forms.empty()) forms.push_back(words);
    return forms;
}

}  // namespace

// pElement is declared before the members that read it, so they can use it here after `element`
// has been moved away. A game is ready unless the attribute is exactly "false".
GameIcon::GameIcon(XmlNode element, Point spreadPlace, double restScale)
    : pElement(std::move(element)),
      pGame{pElement.requiredAttribute("book"), pElement.requiredAttribute("id"), pElement.attribute("scene")},
      pIsReady(pElement.attribute("ready") != "false"),
      pRealPlace(spreadPlace),
      pOriginalScale(restScale) {}

void GameIcon::init() {
    const Ref<Group> icon = self<Group>();
    const XmlNode picture = pElement.required("image");
    const auto image = newAutoSizedImage(icon, kFolder + picture.text(), picture.size());
    // In this icon's own units. Without an image, the size named in the XML is used, centred on
    // the origin, and failing that an empty rectangle.
    pPicture = image ? image->toParent()(image->localBounds().value_or(Rect{}))
                     : Rect::around({}, picture.size().value_or(Size{}));
    // The card's room stays once the game is won, so that no caption moves.
    pFootprint = pPicture.united(Transform::of(kBadgePlace, kBadgeTurn, 1, 1)(Rect::around({}, kBadge)));
    addCaption();
    if (!gProgressManager->isGameCompleted(gUsersManager->getCurrentUserId(), pGame.book, pGame.id))
        if (const auto badge = newAutoSizedImage(icon, kFolder + "minicard.png", kBadge, kBadgePlace))
            badge->rotation = kBadgeTurn;
    setScale(pOriginalScale);
    alpha = 0;
}

// Every caption has the one size, so that none reads smaller than its neighbours: a long one takes two lines.
void GameIcon::addCaption() {
    const std::string words = _->getTranslationFromXML(pElement.required("text")).value_or("");
    pCaption = newAdvancedText(self<Group>(),
                               {.text = words, .font = kCaptionFont, .fontSize = kCaptionSize, .align = Align::center},
                               {.shadow = TextShadow{}, .stroke = TextStroke{kCaptionInk, 1.5}});
    // Each form is set on the caption object itself to get its size. The last one is left showing,
    // so the call after the loop goes back to form 0, above the picture.
    for (std::string& form : formsOf(words)) {
        pCaption->changeText(form);
        pForms.push_back({std::move(form), {pCaption->width(), pCaption->height()}});
    }
    putCaption({});
}

void GameIcon::putCaption(CaptionPlace place) {
    pCaption->changeText(pForms.at(place.form).text);
    pCaption->setPosition(captionCentre(place));
}

Rect GameIcon::titleRoom() const {
    return inMap({pPicture.left, pPicture.top - kTitleRoom, pPicture.right, pPicture.top});
}

Rect GameIcon::captionBounds(CaptionPlace place) const {
    return inMap(Rect::around(captionCentre(place), pForms.at(place.form).size));
}

// `aside` counts only above and below; at the sides the caption is level with the middle of the
// picture, not of the footprint. With the footprint's bottom at 60 and a caption 30 high, below
// gives y = 60 + 2 + 15 = 77.
Point GameIcon::captionCentre(CaptionPlace place) const {
    const Size size = pForms.at(place.form).size;
    switch (place.side) {
        case CaptionPlace::above: return {place.aside, pFootprint.top - kCaptionGap - size.height / 2};
        case CaptionPlace::below: return {place.aside, pFootprint.bottom + kCaptionGap + size.height / 2};
        case CaptionPlace::left: return {pFootprint.left - kCaptionGap - size.width / 2, pPicture.centre().y};
        case CaptionPlace::right: return {pFootprint.right + kCaptionGap + size.width / 2, pPicture.centre().y};
    }
    return {};
}

// Goes by the spread place and resting scale, not by where the icon is now. In an icon that
// belongs at (80, -600) with scale 0.8, the local point (10, 0) becomes (88, -600).
Rect GameIcon::inMap(const Rect& local) const {
    return Transform::of(pRealPlace, 0, pOriginalScale, pOriginalScale)(local);
}

// `plan` is kept by reference and must outlive the continent, as the entries of kContinents do.
Continent::Continent(const Ref<Group>& map, const ContinentPlan& plan) : pPlan(plan), pIcon(newGroup(map)) {
    newAutoSizedImage(pIcon, kFolder + plan.pId + "icon.png", kContinentIcon);
    pIcon->setPosition(plan.pIcon);
    pIcon->setScale(kContinentIconScale);
    pIcon->alpha = 0;
    if (const auto list = xmlparser::loadRoot(iconsFolderOf(plan.pId) + "icons.xml", "layer"))
        for (const XmlNode& element : list->children("icon")) addGameIcon(map, element);
    arrangeCaptions(pPlan, pGameIcons);
}

void Continent::addGameIcon(const Ref<Group>& map, const XmlNode& element) {
    const std::size_t index = pGameIcons.size();
    // Places go by the order of the XML: the first icon takes place 0, and a sixth would stay on
    // the continent's own icon.
    const Point place = index < pPlan.pGamePlaces.size() ? pPlan.pGamePlaces[index] : pPlan.pIcon;
    // The map's zoom multiplies this scale, so it is divided out beforehand: for Europe 1.2 / 1.5
    // = 0.8, which the zoom of 1.5 brings back to 1.2 on screen.
    pGameIcons.push_back(make<GameIcon>(map, element, place, kGameIconScale / pPlan.pZoomScale));
    pGameIcons.back()->setPosition(pPlan.pIcon);
}

// Old tweens are cancelled first, so that a gather() still under way does not pull against this
// one. The games' fade starts 100 ms late and lasts 300, so it ends together with the 400 ms move.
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

// The games are transparent after 300 ms, 100 ms before they reach the continent's icon.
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
