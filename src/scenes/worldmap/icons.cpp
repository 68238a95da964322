#include "scenes/worldmap/icons.h"

#include "core/booksystem/libs/localize.h"
#include "core/libs/advancedtext.h"
#include "core/libs/autosizedimage.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/fonts.h"

namespace frostfin {
namespace {

const std::string kFolder = kWorldMapFolder;
constexpr double kContinentIconScale = 1.7;
constexpr Size kContinentIcon{118, 121};
constexpr double kGameIconScale = 1.2;  // on screen, whatever its continent's zoom
constexpr Point kBadgePlace{40, 25};
constexpr Size kBadge{47, 69};
constexpr double kBadgeTurn = 10;
constexpr char kCaptionFont[] = "Lobster1.4";
constexpr double kCaptionSize = 30;
constexpr double kLongestLine = 250;     // a longer caption takes two lines
constexpr double kCaptionGap = 2;        // from its own picture
constexpr double kCaptionClearance = 6;  // on the screen, from any other icon or caption
constexpr std::array kCaptionAside{0.0,   -15.0, 15.0,  -30.0, 30.0,
                                   -45.0, 45.0,  -60.0, 60.0};  // where a neighbour leaves no room in the middle
constexpr Millis kMoveTime = 400ms, kFadeTime = 300ms;
// White captions lie over ice and sand as well as sea.
constexpr Color kCaptionInk{0.23, 0.2, 0.33};

/// One line where it is short enough, and two where there is a blank to break at: the two most even ones.
std::vector<std::string> formsOf(const std::string& words) {
    const auto font = fonts().find(kCaptionFont);
    if (!font) return {words};
    const auto width = [&](const std::string& line) {
        return font->layOut(line, kCaptionSize, {}, Align::center).size.width;
    };
    std::vector<std::string> forms;
    if (width(words) <= kLongestLine) forms.push_back(words);
    std::optional<std::pair<double, std::string>> twoLines;
    for (std::size_t blank = words.find(' '); blank != std::string::npos; blank = words.find(' ', blank + 1)) {
        const std::string first = words.substr(0, blank), second = words.substr(blank + 1);
        const double wider = std::max(width(first), width(second));
        if (!twoLines || wider < twoLines->first) twoLines.emplace(wider, first + '\n' + second);
    }
    if (twoLines) forms.push_back(twoLines->second);
    if (forms.empty()) forms.push_back(words);
    return forms;
}

// What a way of placing captions costs, worst first: what they meet, how many stand below their pictures, how many
// take two lines, and how far they stand aside.
using CaptionCost = std::array<double, 4>;

struct CaptionOption {
    CaptionPlace place;
    Rect bounds;       // in map units
    CaptionCost cost;  // alone, with what stands still
};

/// Which option of each caption makes the cheapest whole. Depth first, each caption's options in the order given,
/// leaving a branch as soon as it costs no less than the best whole found: costs only grow as captions are added.
std::vector<std::size_t> cheapest(const std::vector<std::vector<CaptionOption>>& options, double clearance) {
    std::vector<std::size_t> choice(options.size()), best = choice;
    CaptionCost bestCost;
    bestCost.fill(std::numeric_limits<double>::infinity());
    const auto search = [&](const auto& self, std::size_t caption, const CaptionCost& cost) -> void {
        if (cost >= bestCost) return;
        if (caption == options.size()) {
            best = choice;
            bestCost = cost;
            return;
        }
        for (std::size_t i = 0; i < options[caption].size(); ++i) {
            const CaptionOption& option = options[caption][i];
            CaptionCost next = cost;
            for (std::size_t part = 0; part < next.size(); ++part) next[part] += option.cost[part];
            const Rect grown = option.bounds.inset(-clearance, -clearance);
            for (std::size_t other = 0; other < caption; ++other)
                next[0] += grown.touches(options[other][choice[other]].bounds) ? 1 : 0;
            choice[caption] = i;
            self(self, caption + 1, next);
        }
    };
    search(search, 0, CaptionCost{});
    return best;
}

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
    const auto image = newAutoSizedImage(icon, kFolder + picture.text(), picture.size());
    const Rect drawn = image ? image->toParent()(image->localBounds().value_or(Rect{}))
                             : Rect::around({}, picture.size().value_or(Size{}));
    // The card's room stays once the game is won, so that no caption moves.
    pFootprint = drawn.united(Transform::of(kBadgePlace, kBadgeTurn, 1, 1)(Rect::around({}, kBadge)));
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
    for (std::string& form : formsOf(words)) {
        pCaption->changeText(form);
        pForms.push_back({std::move(form), {pCaption->width(), pCaption->height()}});
    }
    putCaption({});
}

void GameIcon::putCaption(CaptionPlace place) {
    pCaption->changeText(pForms.at(place.form).text);
    pCaption->setPosition({place.aside, captionY(place)});
}

Rect GameIcon::captionBounds(CaptionPlace place) const {
    return inMap(Rect::around({place.aside, captionY(place)}, pForms.at(place.form).size));
}

double GameIcon::captionY(CaptionPlace place) const {
    const double half = pForms.at(place.form).size.height / 2;
    return place.below ? pFootprint.bottom + kCaptionGap + half : pFootprint.top - kCaptionGap - half;
}

Rect GameIcon::inMap(const Rect& local) const {
    return Transform::of(pRealPlace, 0, pOriginalScale, pOriginalScale)(local);
}

Continent::Continent(const Ref<Group>& map, const ContinentPlan& plan) : pPlan(plan), pIcon(newGroup(map)) {
    newAutoSizedImage(pIcon, kFolder + plan.pId + "icon.png", kContinentIcon);
    pIcon->setPosition(plan.pIcon);
    pIcon->setScale(kContinentIconScale);
    pIcon->alpha = 0;
    if (const auto list = xmlparser::loadRoot(iconsFolderOf(plan.pId) + "icons.xml", "layer"))
        for (const XmlNode& element : list->children("icon")) addGameIcon(map, element);
    placeCaptions();
}

void Continent::addGameIcon(const Ref<Group>& map, const XmlNode& element) {
    const std::size_t index = pGameIcons.size();
    const Point place = index < pPlan.pGamePlaces.size() ? pPlan.pGamePlaces[index] : pPlan.pIcon;
    pGameIcons.push_back(make<GameIcon>(map, element, place, kGameIconScale / pPlan.pZoomScale));
    pGameIcons.back()->setPosition(pPlan.pIcon);
}

// Once the map has zoomed here, no caption may meet another caption, another icon, a neighbouring continent's icon or
// the edge of the screen. Each stands above its picture or below it, in one line or two, in the middle or a little to
// one side; the ways that meet nothing are ranked by how many captions they put below, then in two lines, then aside.
void Continent::placeCaptions() {
    const std::size_t count = std::min(pGameIcons.size(), pPlan.pGamePlaces.size());
    const double clearance = kCaptionClearance / pPlan.pZoomScale;
    const Size neighbour{kContinentIcon.width * kContinentIconScale, kContinentIcon.height * kContinentIconScale};
    std::vector<Rect> neighbours;
    for (const ContinentPlan& other : kContinents)
        if (other.pId != pPlan.pId) neighbours.push_back(Rect::around(other.pIcon, neighbour));
    const Rect seen = Rect::around({}, kAlwaysSeen);
    const auto isSeen = [&](const Rect& inMap) {
        const Rect onScreen = Rect::around(pPlan.fromScreenCentre(inMap.centre()),
                                           {inMap.width() * pPlan.pZoomScale, inMap.height() * pPlan.pZoomScale});
        return onScreen.intersected(seen) == onScreen;
    };

    std::vector<std::vector<CaptionOption>> options(count);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t form = 0; form < pGameIcons[i]->captionForms(); ++form)
            for (const bool below : {false, true})
                for (const double aside : kCaptionAside) {
                    const CaptionPlace place{form, below, aside};
                    const Rect bounds = pGameIcons[i]->captionBounds(place);
                    const Rect grown = bounds.inset(-clearance, -clearance);
                    const auto meets = [&](const Rect& other) { return grown.touches(other); };
                    double clashes = static_cast<double>(std::ranges::count_if(neighbours, meets));
                    clashes += isSeen(grown) ? 0 : 1;
                    for (std::size_t j = 0; j < count; ++j) clashes += j != i && meets(pGameIcons[j]->footprint());
                    options[i].push_back(
                        {place, bounds, {clashes, below ? 1.0 : 0.0, static_cast<double>(form), std::abs(aside)}});
                }
        // A way that meets what stands still is kept only where there is nothing better, which also keeps the
        // search short.
        std::ranges::stable_sort(options[i], {}, &CaptionOption::cost);
        if (options[i].front().cost[0] == 0)
            std::erase_if(options[i], [](const auto& option) { return option.cost[0] > 0; });
    }
    const std::vector<std::size_t> best = cheapest(options, clearance);
    for (std::size_t i = 0; i < count; ++i) pGameIcons[i]->putCaption(options[i][best[i]].place);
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
