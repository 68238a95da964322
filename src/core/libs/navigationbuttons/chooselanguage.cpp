#include "core/libs/navigationbuttons/chooselanguage.h"

#include "core/booksystem/libs/localize.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "core/libs/whentapped.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace frostfin {
namespace {

constexpr char kChooser[] = "core.libs.navigationbuttons.chooselanguage";
constexpr char kReload[] = "core.libs.navigationbuttons.languagereload";
constexpr int kButtonsInRow = 5;
constexpr Size kButtonSize{200, 202}, kCell{250, 260};
constexpr double kBackdropAlpha = 0.8, kPressedScale = 0.6;
constexpr Millis kReloadDelay = 200ms, kReloadFade = 200ms;

std::string labelOf(const std::string& code) {
    static const std::map<std::string, std::string> names{
        {"es", "Español"},   {"ca", "Català"},           {"it", "Italiano"}, {"de", "Deutsch"},
        {"en", "English"},   {"uk", "English (GB)"},     {"fr", "Français"}, {"ru", "русский"},
        {"pt", "Português"}, {"la", "Español (Latino)"}, {"tr", "Türk"}};
    return names.contains(code) ? names.at(code) : code;
}

/// From the middle of the block, in which every row is centred.
Point placeOf(int index, int count) {
    const int row = index / kButtonsInRow, lastRow = (count - 1) / kButtonsInRow;
    const int lastColumn = std::min(count - row * kButtonsInRow, kButtonsInRow) - 1;
    return {(index % kButtonsInRow - lastColumn / 2.0) * kCell.width, (row - lastRow / 2.0) * kCell.height};
}

class chooselanguage : public Scene {
public:
    void create() override {
        const auto backdrop = newRect(view(), screen().area(), kBlack.withAlpha(kBackdropAlpha));
        backdrop->swallowInput();
        whenTapped(backdrop, [this] {
            if (!pHasChosen) scenes().hideOverlay();
        });

        const auto& codes = gConfig->pAvailableLanguages;
        for (int index = 0, count = std::ssize(codes); index < count; ++index)
            addButton(codes[index], screen().centre() + placeOf(index, count));
    }

private:
    void addButton(const std::string& code, Point position) {
        const auto button = newGroup(view());
        button->setPosition(position);
        newImage(button, "resource/common/genericbutton.png", kButtonSize);
        newText(button,
                {.text = labelOf(code), .width = 150, .font = "Lobster1.4", .fontSize = 30, .align = Align::center});
        whenTapped(button, [this, button, code] {
            if (!pHasChosen) changeLanguage(button, code);
        });
    }

    void changeLanguage(const Ref<DisplayObject>& button, const std::string& code) {
        playTapSound();
        button->setScale(kPressedScale);
        if (code == gConfig->getLanguage()) return scenes().hideOverlay();

        pHasChosen = true;
        springBack(button, 700ms);
        gConfig->forceLanguage(code);
        _->setLanguage(code);
        after(kReloadDelay, [this] { gotoSceneWithHistory(kReload, withFade(kReloadFade, rawParams())); });
    }

    // A second tap would close the overlay before the reload, and leave the screen in the old language.
    bool pHasChosen = false;
};

class languagereload : public Scene {
public:
    void show(Phase phase) override {
        if (phase == Phase::will) {
            scenes().removeHidden();
            gBackButton->pDisplayGroup->isVisible = false;
            return;
        }
        gSoundInstructions.clear();
        const auto* target = params<LanguageParams>();
        gotoSceneWithHistory(target ? target->scene : "scenes.mainmenu", withFade(kReloadFade));
    }
};

const SceneRegistration<chooselanguage> chooser(kChooser);
const SceneRegistration<languagereload> reload(kReload), reloadAlias("scenes.languagereload");

}  // namespace

void showLanguageChooser(const std::optional<std::string>& scene) {
    scenes().showOverlay(kChooser, withFade(300ms, scene ? sceneParams(LanguageParams(*scene)) : nullptr));
}

}  // namespace frostfin
