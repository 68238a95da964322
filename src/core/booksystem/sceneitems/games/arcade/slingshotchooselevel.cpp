/*
 * Draws a panel of numbered buttons over the page and hands the picked level to the game that
 * opened it. The game travels through the scene's parameters: open() packs a link to it, and
 * choose() unpacks it once the child has picked. The saved level alone decides how a button looks
 * and whether it reacts, so it is read once and passed to every button. After the first choice
 * pChosen shuts all the buttons until the overlay goes.
 */
#include "core/booksystem/sceneitems/games/arcade/slingshotchooselevel.h"

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/arcade/slingshot.h"
#include "core/libs/advancedtext.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/pressandspring.h"
#include "engine/display/shapes.h"

namespace frostfin::arcade {
namespace {

const SceneRegistration<slingshotchooselevel> registration(slingshotchooselevel::kName);

const std::string kFolder = "books/australia/slingshot/";
constexpr int kColumns = 5;
// Five columns at a pitch of 140 span 560 between the outer centres, so starting at -280 centres
// each row. Fifteen levels fill three rows, at -90, 50 and 190.
constexpr Point kFirstButton{-280, -90};  // from the middle of the panel
constexpr double kButtonPitch = 140;
constexpr Millis kChoiceDelay = 500ms;
// From the middle of a button, in its corners, clear of the number. The lock hangs over the lower edge.
constexpr Point kTickPlace{40, 40}, kLockPlace{44, 50}, kCardPlace{46, -38};
constexpr Size kLockSize{50, 58};
constexpr double kTitleRoom = 600;  // between the ends of the ribbon
// A level that cannot be played yet is paler than one that can.
constexpr Filter kLockedLook{.kind = Filter::Kind::saturation, .intensity = 0.3};

struct Params : SceneParams {
    GameLink item;
};

Ref<AdvancedTextObject> addLabel(const Ref<Group>& parent, const std::string& text, Point position, double fontSize,
                                 double shadow) {
    return newAdvancedText(parent,
                           {.text = text, .x = position.x, .y = position.y, .font = "Lobster1.4", .fontSize = fontSize},
                           {.shadow = TextShadow{.distance = shadow}, .stroke = TextStroke{.width = 4}});
}

}  // namespace

void slingshotchooselevel::open(GameItem& game) {
    Params params;
    params.item = game;
    scenes().showOverlay(kName, {.params = sceneParams(params)});
}

void slingshotchooselevel::create() {
    newRect(view(), screen().area(), kBlack.withAlpha(0.8))->swallowInput();
    newAutoSizedImage(view(), kFolder + "popupbg.png", Size{872, 706}, screen().centre());
    const auto title = addLabel(view(), _->t("Choose Level"), screen().centre() - Point{0, 230}, 90, 8);
    // A long translation is only ever shrunk: a title 750 wide gets the scale 0.8 and just fits,
    // while a short one keeps its size.
    if (title->width() > kTitleRoom) title->setScale(kTitleRoom / title->width());
    const int savedLevel = slingshot::savedLevel();
    for (int level = 1; level <= slingshot::kLevels; ++level) addButton(level, savedLevel);
}

void slingshotchooselevel::addButton(int level, int savedLevel) {
    // Levels count from 1 but places from 0, hence the level - 1. Level 8 gives column 2 and row
    // 1, which puts it at 0, 50 from the middle of the panel.
    const int column = (level - 1) % kColumns, row = (level - 1) / kColumns;
    const Ref<Group> button = pButtons.emplace_back(newGroup(view()));
    button->setPosition(screen().centre() + kFirstButton + Point{kButtonPitch * column, kButtonPitch * row});
    const Ref<Image> face = newAutoSizedImage(button, kFolder + "levelbutton.png", Size{130, 129});
    addLabel(button, std::to_string(level), {0, -10}, 70, 6);

    if (level <= savedLevel) newAutoSizedImage(button, kFolder + "minicheck.png", Size{57, 56}, kTickPlace);
    // With level 4 saved, 1 to 4 carry a tick, 5 is open without one, and 6 onwards are locked and
    // get no touch handler at all.
    if (level > savedLevel + 1) {
        if (face) face->filter = kLockedLook;
        newAutoSizedImage(button, kFolder + "minilock.png", kLockSize, kLockPlace);
    } else {
        pressAndSpring(button,
                       {.isEnabled = [this] { return !pChosen; }, .onRelease = [this, level] { choose(level); }});
    }
    if (slingshot::holdsCard(level))
        newAutoSizedImage(button, "resource/worldmap/minicard.png", Size{47, 69}, kCardPlace)->rotation = 10;
}

void slingshotchooselevel::choose(int level) {
    // Asking isEnabled is not enough when two buttons are held at once; the exchange lets the
    // first release through and drops the second.
    if (std::exchange(pChosen, true)) return;
    after(kChoiceDelay, [this, level] {
        const Params* given = params<Params>();
        // An empty link, or one to another kind of game, starts nothing. The overlay is hidden all
        // the same, since no other way leads out of it.
        if (auto* game = given ? dynamic_cast<slingshot*>(given->item.get()) : nullptr) game->startLevel(level);
        scenes().hideOverlay();
    });
}

}  // namespace frostfin::arcade
