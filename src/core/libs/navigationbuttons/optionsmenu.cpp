/*
 * Builds a column of option buttons around a main button and switches it between folded and
 * unfolded. The main button and the timer both lead to toggleOptions, which starts the slides,
 * flips pIsFolded and then reports the new state. The idle wait and the shorter wait after a press
 * share one timer, so the later one replaces the earlier. An entry's own callback takes the place
 * of the action that its file name selects.
 */
#include "core/libs/navigationbuttons/optionsmenu.h"

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/libs/pressandspring.h"
#include "core/libs/storerating.h"
#include "engine/display/image.h"
#include "engine/widgets/alert.h"

namespace frostfin {
namespace {

constexpr Size kMainButtonSize{113, 113}, kOptionSize{100, 100};
constexpr double kStep = 110;
constexpr Millis kIdleTime = 5000ms, kPauseAfterPress = 1000ms;

Ref<Image> newFace(const Ref<Group>& parent, const std::string& stem, Size size = kOptionSize) {
    return newImage(parent, "resource/common/" + stem + ".png", size);
}

void makePressable(const Ref<DisplayObject>& button, Owner::Callback onRelease) {
    pressAndSpring(button, {.onRelease = std::move(onRelease)});
    // The gesture already handles the press; the tap is consumed so that it does not go on to what
    // lies beneath.
    button->onTap([](const Tap&) { return true; });
}

bool isLeftOut(const std::string& file) {
    return gConfig->isOEM() && (file == "ratebutton" || file == "sharebutton");
}

void showMusicOption(const Ref<Image>& on, const Ref<Image>& off) {
    on->isVisible = gConfig->getMusicOn();
    off->isVisible = !on->isVisible;
}

void toggleMusic() {
    // Null if there is no such scene or it does not implement MapMusic. Then only the sound
    // manager follows the switch.
    auto* const map = dynamic_cast<MapMusic*>(scenes().find("scenes.mainmenu"));
    gConfig->setMusicOn(!gConfig->getMusicOn());
    if (gConfig->getMusicOn()) {
        gSoundManager->resumeMusic();
        if (map) map->playMusic();
    } else {
        gSoundManager->pauseMusic();
        if (map) map->stopMusic();
    }
}

// The number is the place in rateIt's list of buttons, so the order there matters: 0 rates, and
// any other answer does nothing.
void rateApp(int button) {
    if (button == 0) showStoreRating();
}

// Sliding ends a button's spring, so it takes the scale home as well.
void slideOut(const optionsmenu::Option& option) {
    // This also drops the completion of a running slideAway, which would hide the button in the
    // middle of its way out.
    cancelTweens(option.group);
    option.group->isVisible = true;
    option.group->animate({.y = option.pEndY, .scale = 1, .time = 700ms, .easing = easing::outElastic});
}

void slideAway(const optionsmenu::Option& option) {
    cancelTweens(option.group);
    option.group->animate({.y = option.pStartY,
                           .scale = 1,
                           .time = 300ms,
                           .easing = easing::outQuad,
                           .onComplete = [group = option.group] { group->isVisible = false; }});
}

}  // namespace

optionsmenu::optionsmenu(const std::vector<Entry>& entries, FoldCallback callback, Direction direction)
    : pCallback(std::move(callback)) {
    const double step = direction == Direction::down ? kStep : -kStep;
    for (const Entry& entry : entries) {
        // The offset counts the buttons made so far, so a skipped entry leaves no gap: if the
        // second of three is left out, the others end at 110 and 220.
        if (isLeftOut(entry.file))
            logLine("Skipping Options Button {}", entry.file);
        else
            addOption(entry, step * (pButtons.size() + 1));
    }
    pMainButton = newFace(pDisplayGroup, "optionsbutton", kMainButtonSize);
    makePressable(pMainButton, [this] { toggleOptions(); });
}

void optionsmenu::addOption(const Entry& entry, double endY) {
    // A copy, because the listener below keeps it and a reference into pButtons would dangle when
    // the vector grows.
    const Option option = pButtons.emplace_back(Option{.group = newGroup(pDisplayGroup), .pEndY = endY});
    option.group->isVisible = false;
    newFace(option.group, entry.file);
    // Called even if the entry has its own callback, as it also gives the music button its second
    // picture.
    const Callback ownPress = ownPressOf(entry.file, option.group);
    makePressable(option.group, [this, option, press = entry.callback ? entry.callback : ownPress] {
        // A button caught on its way in must neither stay there nor open the column again.
        if (pIsFolded)
            slideAway(option);
        else
            foldAfter(kPauseAfterPress);
        if (press) press();
    });
}

// Picks the action by the picture's name, or an empty callback for a name without one. The
// button's face must exist already, since the music branch takes the first child as its "on"
// picture.
Owner::Callback optionsmenu::ownPressOf(const std::string& file, const Ref<Group>& button) {
    if (file == "languagebutton") return [] { showLanguageChooser(); };
    if (file == "ratebutton") return [this] { rateIt(); };
    if (file != "musicon") return {};

    const auto on = button->children().front().as<Image>(), off = newFace(button, "musicoff");
    showMusicOption(on, off);
    return [on, off] {
        toggleMusic();
        showMusicOption(on, off);
    };
}

void optionsmenu::toggleOptions() {
    // A fold that is still pending would otherwise toggle again and reopen a column that was
    // folded by hand.
    pTimer.cancel();
    std::ranges::for_each(pButtons, pIsFolded ? slideOut : slideAway);
    pIsFolded = !pIsFolded;
    if (!pIsFolded) foldAfter(kIdleTime);
    if (pCallback) pCallback(pIsFolded);
}

// Starts the wait afresh. The timer toggles rather than folds, so call this only while the column
// is open, as both callers do.
void optionsmenu::foldAfter(Millis delay) {
    pTimer.cancel();
    pTimer = after(delay, [this] { toggleOptions(); });
}

void optionsmenu::rateIt() {
    // Brings the text lookup to the configured language before the alert's texts are read.
    _->setLanguage(gConfig->getLanguage());
    const auto alert = showAlert({.title = _->t("Spread the Word"),
                                  .message = _->t("If you liked this app, please rate it in the App Store"),
                                  .buttons = {_->t("Rate it now"), _->t("Maybe later")}});
    listen(alert->answered, rateApp);
}

void optionsmenu::destroy() {
    // An explicit call is followed by another from the destructor, so whatever is added here must
    // bear running twice.
    cancelOwned();
    pDisplayGroup->removeSelf();
}

}  // namespace frostfin
