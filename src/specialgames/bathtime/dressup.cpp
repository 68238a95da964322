/*
 * The menu's tray reports taps and drops, and both lead to onSelectItem, which keeps at most one
 * accessory for each channel in pWorn and fades the panda's matching slots in and out. The layer
 * has to be built before the rest, because the panda, the check button and the menu's board are
 * all looked up in it. The button ends the game whatever the panda wears.
 */
#include "specialgames/bathtime/dressup.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/spineobject.h"
#include "specialgames/bathtime/bathtime.h"

namespace frostfin {
namespace {

constexpr Size kWindow{160, 555};
constexpr double kPitch = 100, kInset = 15, kWindowShift = -3;
constexpr Millis kFade = 300ms, kToEnd = 300ms;

// Every thing of the menu lies on a tile of one size, drawn with it.
constexpr Size kTile{146, 90};

// The last number is the channel. Headphones, hat1 and bow2 share channel 1 and so replace each
// other, the glasses share channel 2, and bow1 has channel 3 to itself, so it can be worn together
// with bow2.
const std::vector<dressup::Accessory> kAccessories{
    {"headphones2", kTile, 1}, {"headphones1", kTile, 1}, {"glasses5", kTile, 2}, {"glasses4", kTile, 2},
    {"glasses3", kTile, 2},    {"glasses2", kTile, 2},    {"glasses1", kTile, 2}, {"hat1", kTile, 1},
    {"bow2", kTile, 1},        {"bow1", kTile, 3},
};

const SceneRegistration<dressup> registration(dressup::kName);

}  // namespace

dressup::dressup() : SpecialGame({.folder = "bathtime", .gameId = "bathtime", .card = "panda"}) {
    pPlaysMusic = false;
}

void dressup::create() {
    pLayer.buildFromFile(imageFile("dressup.xml"), imageFile(""), view());
    buildControlBar({"d_4_5.mp3"});

    pPanda = pLayer.item<spineobject>("panda")->skeleton();
    for (const char* layer : {"pandawet", "water"})
        if (Slot* slot = pPanda->findSlot(layer)) slot->color = Color{1, 1, 1, 0};
    pPanda->setAnimation(0, "idlenohide", true);
    buildMenu();

    const auto check = pLayer.item<elasticbutton>("checkbutton");
    pCheckButton = check->pDisplayGroup;
    // One press wins: a second one, before the first has its effect, is not a second win.
    check->setCallback(
        [this, check] {
            check->pEnabled = false;
            endGame();
        },
        kToEnd);
}

void dressup::buildMenu() {
    const Ref<Group> board = pLayer.object("menubg");
    const Rect window = Rect::around(board->position() + Point{0, kWindowShift}, kWindow);
    pMenu.emplace(
        *this, [this] { return isInputOpen(); }, pLayer.getDisplayGroup(),
        PieceTray::Rules{.window = window,
                         .pitch = kPitch,
                         .margin = kInset,
                         .onDrop =
                             [this](const Ref<DisplayObject>& piece) {
                                 // Pulled onto the panda, a thing is put on as a tap would.
                                 const auto found = std::ranges::find(pAccessories, piece, &Accessory::image);
                                 if (objectsOverlap(piece, pPanda)) onSelectItem(*found);
                                 return false;
                             },
                         .onTap =
                             [this](const Ref<DisplayObject>& piece) {
                                 onSelectItem(*std::ranges::find(pAccessories, piece, &Accessory::image));
                             }});
    for (Accessory accessory : kAccessories) {
        accessory.image =
            newImage(pLayer.getDisplayGroup(), imageFile("dressupmenu/" + accessory.pId + ".png"), accessory.size);
        // Every accessory starts out clear, in step with the empty pWorn.
        if (Slot* slot = pPanda->findSlot(accessory.pId)) slot->color = Color{1, 1, 1, 0};
        pMenu->add(accessory.image);
        // The copy is stored after its image is set, because the tray's callbacks find the
        // accessory by that image.
        pAccessories.push_back(accessory);
    }
}

// With hat1 on, a tap on headphones2 fades the hat out and the headphones in, and pWorn[1] changes
// to headphones2. A second tap on headphones2 fades them out and erases the entry.
void dressup::onSelectItem(const Accessory& accessory) {
    if (const auto worn = pWorn.find(accessory.pChannel); worn != pWorn.end()) {
        const std::string was = worn->second;
        fade(was, 0);
        if (was == accessory.pId) {
            pWorn.erase(worn);
            return;
        }
    }
    if (!pPanda->findSlot(accessory.pId)) return;
    pWorn[accessory.pChannel] = accessory.pId;
    fade(accessory.pId, 1);
}

void dressup::fade(const std::string& id, double alpha) {
    // An earlier fade of the same layer would go on writing its alpha, so it is cancelled first.
    // The new one reads the present alpha and can turn back halfway without a jump. Each id has
    // its own handle, so one thing can fade out while another fades in.
    pFades[id].cancel();
    const TweenedNumber layer{[this, id] { return alphaOf(id); },
                              [this, id](double to) {
                                  if (Slot* slot = pPanda->findSlot(id)) slot->color = Color{1, 1, 1, to};
                              },
                              alpha};
    pFades[id] = tweenNumber(pPanda, layer, {.time = kFade});
}

double dressup::alphaOf(const std::string& id) const {
    return bathtime::alphaOf(pPanda, id);
}

void dressup::startGame(std::optional<int>) {
    restartAt("specialgames.bathtime.bathtime");
}

}  // namespace frostfin
