/*
 * Builds the overlay and carries a change of language through a scene in between. The chooser
 * stores the new language and goes to the reload scene, which removes the hidden scenes and then
 * moves on to the target. The chooser's params are handed on as they came, so the reload knows
 * which screen to build.
 */
#include "core/libs/navigationbuttons/chooselanguage.h"

#include "core/booksystem/libs/localize.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/centredrows.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "core/libs/whentapped.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace frostfin {
namespace {

constexpr char kChooser[] = "core.libs.navigationbuttons.chooselanguage";
const std::string kFolder = "core/libs/navigationbuttons/";
constexpr char kReload[] = "core.libs.navigationbuttons.languagereload";
constexpr CentredRows kRows{5, {250, 260}};
constexpr Size kButtonSize{200, 202}, kFlagSize{120, 90}, kFriendsSize{1100, 340};
constexpr double kFlagY = -28, kLabelY = 34, kFriendsY = 190;
constexpr double kBackdropAlpha = 0.8, kPressedScale = 0.6;
constexpr Millis kReloadDelay = 200ms, kReloadFade = 200ms;

// A code without an entry is its own label, so a newly configured language still gets a readable
// button.
std::string labelOf(const std::string& code) {
    static const std::map<std::string, std::string> names{
        {"es", "Español"},   {"ca", "Català"},           {"it", "Italiano"}, {"de", "Deutsch"},
        {"en", "English"},   {"uk", "English (GB)"},     {"fr", "Français"}, {"ru", "Русский"},
        {"pt", "Português"}, {"la", "Español (Latino)"}, {"tr", "Türk"}};
    return names.contains(code) ? names.at(code) : code;
}

class chooselanguage : public Scene {
public:
    void create() override {
        const auto backdrop = newRect(view(), screen().area(), kBlack.withAlpha(kBackdropAlpha));
        backdrop->swallowInput();
        whenTapped(backdrop, [this] {
            if (!pHasChosen) scenes().hideOverlay();
        });
        newImage(view(), kFolder + "friends.png", kFriendsSize)->setPosition(screen().centre() + Point{0, kFriendsY});

        const auto& codes = gConfig->pAvailableLanguages;
        for (int index = 0, count = std::ssize(codes); index < count; ++index)
            addButton(codes[index], screen().centre() + kRows.placeOf(index, count));
    }

private:
    void addButton(const std::string& code, Point position) {
        // Picture, flag and label share one group, so the press scales them together. If the
        // flag's picture cannot be made, the label stands alone.
        const auto button = newGroup(view());
        button->setPosition(position);
        newImage(button, "resource/common/genericbutton.png", kButtonSize);
        // For those who cannot read yet.
        if (const auto flag = newImage(button, kFolder + "flags/" + code + ".png", kFlagSize)) flag->y = kFlagY;
        newText(button, {.text = labelOf(code),
                         .y = kLabelY,
                         .width = 150,
                         .font = "Lobster1.4",
                         .fontSize = 30,
                         .align = Align::center});
        // The button and the code are captured by value, as the listener runs long after this call
        // has returned.
        whenTapped(button, [this, button, code] {
            if (!pHasChosen) changeLanguage(button, code);
        });
    }

    void changeLanguage(const Ref<DisplayObject>& button, const std::string& code) {
        playTapSound();
        button->setScale(kPressedScale);
        // Choosing the current language only closes the overlay: nothing is stored or reloaded,
        // and pHasChosen stays false.
        if (code == gConfig->getLanguage()) return scenes().hideOverlay();

        // Set before the delay begins, so a second button cannot start another change while the
        // reload is pending.
        pHasChosen = true;
        springBack(button, 700ms);
        // The config and the text lookup are told separately, and both before the reload, so the
        // next screen is built with the new language.
        gConfig->forceLanguage(code);
        _->setLanguage(code);
        // The scene change begins 200 ms into the 700 ms spring, so the press is still seen to
        // give way.
        after(kReloadDelay, [this] { gotoSceneWithHistory(kReload, withFade(kReloadFade, rawParams())); });
    }

    // A second tap would close the overlay before the reload, and leave the screen in the old language.
    bool pHasChosen = false;
};

class languagereload : public Scene {
public:
    void show(Phase phase) override {
        // This happens before the reload scene shows. With the hidden scenes gone, the target
        // cannot come back as it was built in the old language.
        if (phase == Phase::will) {
            scenes().removeHidden();
            gBackButton->pDisplayGroup->isVisible = false;
            return;
        }
        gSoundInstructions.clear();
        // Null when the chooser was opened without a scene, as the options menu does; the main
        // menu is then the target.
        const auto* target = params<LanguageParams>();
        gotoSceneWithHistory(target ? target->scene : "scenes.mainmenu", withFade(kReloadFade));
    }
};

// These objects register the scenes by name while the program starts. The reload can be reached
// under two names.
const SceneRegistration<chooselanguage> chooser(kChooser);
const SceneRegistration<languagereload> reload(kReload), reloadAlias("scenes.languagereload");

}  // namespace

void showLanguageChooser(const std::optional<std::string>& scene) {
    // Without a scene the params stay null instead of holding an empty name, because null is what
    // the reload tests for.
    scenes().showOverlay(kChooser, withFade(300ms, scene ? sceneParams(LanguageParams(*scene)) : nullptr));
}

}  // namespace frostfin
