/*
 * Shows the catalogue of cards as a scrolling page with a heading for each part of the world, and
 * counts the owned ones on a shelf above. `create` fills `pCards` first, since the counters are
 * worked out from it. A tap on an unlocked card opens the viewer, which can change the background.
 * A tap on a locked one starts its game, plays a voice line or tries to buy it, depending on its
 * kind. A purchase runs from `buy` through `unlockExtraCard` to the viewer, and taps are ignored
 * meanwhile.
 */
#include "scenes/album/album.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/usersmanagement/usersmanager.h"
#include "scenes/album/cardpopup.h"
#include "scenes/launchgame.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

const SceneRegistration<album> registration("scenes.album.album");

struct Section {
    const char* title;
    const char* icon;
};

// The order is that of the catalogue: cards are assigned to sections by their index alone, six to
// each before the last.
constexpr std::array<Section, 7> kSections{{{"North America", "northamicon"},
                                            {"South America", "southamicon"},
                                            {"Europe", "europeicon"},
                                            {"Asia", "asiaicon"},
                                            {"Oceania", "australiaicon"},
                                            {"Africa", "africaicon"},
                                            {"Extra Cards", nullptr}}};

const std::string kFolder = "resource/album/", kMusic = "maintheme";
constexpr std::size_t kColumns = 6;
constexpr double kPageTop = 130, kPageWidth = 1280, kHeaderHeight = 120, kCardScale = 0.4;
constexpr Size kCell{210, 290}, kShelf{kCanvas.width, 144};
// A heading's plate keeps it legible on any habitat.
constexpr double kPlateHeight = 84;
constexpr Color kPlateColor{0.23, 0.2, 0.4, 0.85};
constexpr int kExtraCardPrice = 300;
constexpr Millis kHalfFlip = 200ms, kBackgroundFade = 300ms;

Ref<Image> newBackground(const Ref<Group>& parent, const std::string& habitat) {
    return newAutoSizedImage(parent, kFolder + habitat + ".jpg", kCanvas, screen().centre());
}

void tryToPlayGame(const XmlNode& card) {
    launchGame({card.requiredAttribute("bookid"), card.requiredAttribute("gameid"), card.attribute("scene")});
}

}  // namespace

void album::create() {
    pBackground = newBackground(view(), "sea");
    // The cards scroll over the habitat only, and not in the bands that a near-square screen leaves round it.
    const double top = std::max(kPageTop, canvasOrigin().y + visibleCanvas().top);
    const double bottom = canvasOrigin().y + visibleCanvas().bottom;
    pScrollView =
        newScrollView(view(), Rect::at({(screen().content.width - kPageWidth) / 2, top}, {kPageWidth, bottom - top}),
                      {.top = 15, .bottom = 15});
    layOutCards();

    // Added after the scroll view to lie over it: the shelf reaches down to 144, and the page can
    // begin at 130.
    newAutoSizedImage(view(), kFolder + "shelf.png", kShelf, {screen().centre().x, kShelf.height / 2});
    addCounter({}, "normalscorebg.png", {303, 135}, -270);
    addCounter("golden", "goldenscorebg.png", {303, 137}, 30);
    addCounter("diamond", "icescorebg.png", {301, 141}, 330);
    updateScore();
}

void album::show(Phase phase) {
    if (phase == Phase::will) {
        scenes().removeHidden();
        playMainMusic(kMusic);
    } else if (gSoundInstructions.insert("album").second) {
        gSoundManager->directPlayVoiceOff("albumintro.mp3");
    }
}

// Not every scene that can follow removes the hidden ones, and the next visit must find the cards anew.
void album::hide(Phase phase) {
    if (phase == Phase::did) return;
    for (Entry& entry : pCards) {
        discard(entry.pCard);
        discard(entry.pLock);
    }
    // Another scene may be registered under this name by now, and that one must stay.
    if (scenes().find(name()) == this) scenes().removeScene(name());
}

// By now the next scene may have started a music of its own.
void album::destroy() {
    if (gSoundManager->pCurrentMusicId == kMusic && scenes().currentName() != name()) gSoundManager->stopMusic();
}

// A section is one row, but for the last, which takes all the rest.
void album::layOutCards() {
    // All entries are added before the first card is drawn, because the tap handlers keep
    // references to them. Adding more later could leave those dangling.
    for (const XmlNode& card : albumhelper::catalogue()) pCards.push_back({card, !albumhelper::isFaceUp(card)});

    for (std::size_t index = 0; index < pCards.size(); ++index) {
        const std::size_t row = index / kColumns, column = index % kColumns;
        const std::size_t section = std::min(row, kSections.size() - 1);
        // Card 45 is in row 7, column 3. Its section is held at 6, so `top` is 6 * 120 + 7 * 290 =
        // 2750, and the card is centred at 745, 3000.
        const double top = kHeaderHeight * section + kCell.height * row;
        // From row 7 on, `row` no longer equals `section`, so the last section gets its heading
        // once.
        if (column == 0 && row == section) addHeader(section, top + 60);
        drawCard(pCards[index], {115 + kCell.width * column, top + kHeaderHeight + 130});
    }
}

void album::addHeader(std::size_t section, double y) {
    const auto [title, icon] = kSections[section];
    const auto heading = newTitle(pScrollView->content(), _->t(title), {icon ? 130.0 : 35.0, y}, 60, 4);
    heading->anchorX = 0;
    // Needs the finished heading for its width. With an icon the text starts at 130 and the plate
    // ends 35 past it; without one the text starts at 35 and the plate ends 30 past it.
    const Rect plate =
        Rect::at({icon ? 35.0 : 10.0, y - kPlateHeight / 2}, {heading->width() + (icon ? 130 : 55), kPlateHeight});
    newRoundedRect(pScrollView->content(), plate, kPlateHeight / 2, kPlateColor)->toBack();
    if (icon)
        newAutoSizedImage(pScrollView->content(), fmt::format("resource/worldmap/{}.png", icon), Size{100, 100},
                          {75, y});
}

void album::drawCard(Entry& entry, Point position) {
    const bool isExtra = albumhelper::kindOf(entry.pXML) == CardKind::extra;
    entry.pCard = albumhelper::createCard(pScrollView->content(), entry.pXML,
                                          {.back = entry.pLocked, .scale = kCardScale, .mark = !isExtra});
    entry.pCard->setPosition(position);
    entry.pCard->onTap([this, &entry](const Tap&) { return onTapCard(entry), true; });
    // `buy` uses the lock without checking for it, and relies on each locked extra card getting
    // one here.
    if (isExtra && entry.pLocked) entry.pLock = make<lock>(entry.pCard, view(), Point{}, kExtraCardPrice);
}

void album::addCounter(std::optional<std::string> rarity, const std::string& file, Size size, double fromCentre) {
    const Point badge{screen().centre().x + fromCentre, 70};
    newAutoSizedImage(view(), kFolder + file, size, badge);
    pCounters.push_back({std::move(rarity),
                         newText(view(), {.x = badge.x + 40, .y = badge.y - 10, .font = kTitleFont, .fontSize = 36})});
}

void album::updateScore() {
    for (const Counter& counter : pCounters) {
        int owned = 0, total = 0;
        for (const Entry& entry : pCards) {
            // A counter without a rarity is meant for the cards that have no type, so golden and
            // diamond ones are left out of it.
            if (entry.pXML.attribute("type") != counter.rarity) continue;
            ++total;
            owned += !entry.pLocked;
        }
        counter.text->setText(fmt::format("{} / {}", owned, total));
    }
}

void album::onTapCard(Entry& entry) {
    if (!pAcceptsTaps) return;
    if (!entry.pLocked) return openViewer(entry);
    switch (albumhelper::kindOf(entry.pXML)) {
        case CardKind::game: tryToPlayGame(entry.pXML); break;
        case CardKind::extra: buy(entry); break;
        case CardKind::diamond: gSoundManager->directPlayVoiceOff("tapicecard.mp3"); break;
        case CardKind::final: gSoundManager->directPlayVoiceOff("tapfinalcard.mp3"); break;
    }
}

// The card is the player's as soon as it is paid for, so leaving during the show loses nothing.
void album::buy(Entry& entry) {
    // With an answer other than `opening`, nothing is given and taps stay on. Otherwise the
    // callback turns the card over later.
    if (entry.pLock->tryToUnlock([this, &entry] { unlockExtraCard(entry); }) != lock::Answer::opening) return;
    gUsersManager->addCardToCurrentUser(entry.pXML.requiredAttribute("id"));
    // Holds for the whole album, not just this card, until the new face has finished turning.
    pAcceptsTaps = false;
    entry.pCard->toFront();
}

void album::unlockExtraCard(Entry& entry) {
    // Kept here because `drawCard` replaces `entry.pCard`, while the old card is still shrinking
    // and its position is still needed.
    const Ref<tradingcard> back = entry.pCard;
    tweenAndRemove(*this, back, {.xScale = kTinyScale, .time = kHalfFlip});
    entry.pLock = {};
    // Must come before `drawCard`, which would otherwise show the back again and make another
    // lock, and before `updateScore`, which counts by it.
    entry.pLocked = false;

    drawCard(entry, back->position());
    entry.pCard->xScale = kTinyScale;
    // The face waits 200 ms for the back to narrow, then widens for 200 ms, so the flip takes 400
    // ms and never shows both sides at full width.
    tween(entry.pCard, {.xScale = 1, .time = kHalfFlip, .delay = kHalfFlip, .onComplete = [this, &entry] {
                            pAcceptsTaps = true;
                            openViewer(entry);
                        }});
    audio().play(loadCommonSound("flipcard"));
    updateScore();
}

void album::openViewer(const Entry& entry) {
    showCardViewer(entry.pXML, [this](const std::string& habitat) { changeBackground(habitat); });
}

void album::changeBackground(const std::string& habitat) {
    // The last fade-in may still be running if habitats change within 300 ms, and it would work
    // against the fade-out on the same `alpha`.
    cancelTweens(pBackground);
    tweenAndRemove(*this, pBackground, {.alpha = 0, .time = kBackgroundFade});
    pBackground = newBackground(view(), habitat);
    // A new picture starts on top, where it would cover the cards and the shelf. At the back it
    // shows through as the old one fades.
    pBackground->toBack();
    pBackground->alpha = 0;
    tween(pBackground, {.alpha = 1, .time = kBackgroundFade});
}

}  // namespace frostfin
