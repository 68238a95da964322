// Every game, on a book's page or a whole scene, keeps its back, speech and playground buttons in the one bar.
#include "core/libs/controlbar.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/scenelayer.h"
#include "core/gametest.h"
#include "core/libs/backbutton.h"
#include "engine/display/screen.h"
#include "specialgames/specialgame.h"

namespace frostfin {
namespace {

const std::string kBookScene = "core.booksystem.scenes.bookscene";

struct Shown {
    Ref<DisplayObject> back, speech, playground;
};

// A whole-scene game holds its speech and playground buttons as members, while on a book's page
// they are looked up among the live items of the scene layer. The back button is the same global
// one in both cases.
Shown barOf(Child& child) {
    if (const auto special = dynamic_cast<SpecialScene*>(scenes().current()))
        return {gBackButton->pDisplayGroup, special->pSpeechButton, special->pPlaygroundButton};
    // The lookups below use their results at once, so the page has to be a game's page before they
    // run.
    child.expect(child.bookGame(), "a game's page");
    return {gBackButton->pDisplayGroup, scenelayer::findLiveItem("speechbutton")->pDisplayGroup,
            scenelayer::findLiveItem("playgroundbutton")->pDisplayGroup};
}

TEST(ControlBar, StandsInTheSameRowOnEveryKindOfPageAndScreen) {
    for (const platform::PixelSize size : {platform::PixelSize{1280, 800}, {1280, 960}, {1625, 750}, {2048, 1536}})
        for (const std::string name : {"asia/findit", "northam/airhockey", "europe/plantvegetables"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.width, size.height));
            // The size is set when the child is made, so each of the twelve pairs of size and game
            // gets a child of its own.
            Child child({.size = size, .resources = BUILT_RESOURCES});
            open(child, choose(listPlaces(BUILT_RESOURCES), {name}).front());
            child.run(1s);
            const Shown bar = barOf(child);
            const Size content = screen().content;
            // The correction is taken off both the left and the right edge of the content; what
            // remains is the part that the bar has to stay within.
            const Rect seen{gWideScreenCorrection, 0, content.width - gWideScreenCorrection, content.height};
            const std::pair<Ref<DisplayObject>, BarButton> buttons[] = {
                {bar.back, BarButton::back}, {bar.speech, BarButton::speech}, {bar.playground, BarButton::playground}};
            for (const auto& [object, button] : buttons) {
                // Stops here on a missing button, because the checks below read its bounds.
                ASSERT_TRUE(object && object->isShown());
                const Rect bounds = object->contentBounds();
                EXPECT_NEAR(bounds.centre().x, barPlace(button).x, 1);
                EXPECT_NEAR(bounds.centre().y, barPlace(button).y, 1);
                EXPECT_NEAR(bounds.width(), barButtonSize(button).width, 1);
                // The intersection equals the bounds only if the button lies wholly inside the
                // seen part.
                EXPECT_EQ(bounds.intersected(seen), bounds) << "not cut off";
            }
            // From left to right the row is playground, speech, back, and no two of them may
            // touch.
            EXPECT_LT(bar.playground->contentBounds().right, bar.speech->contentBounds().left);
            EXPECT_LT(bar.speech->contentBounds().right, bar.back->contentBounds().left);
        }
}

TEST(ControlBar, LeadsFromAWholeSceneGameToItsContinentsPlayground) {
    Child child({.resources = BUILT_RESOURCES});
    open(child, choose(listPlaces(BUILT_RESOURCES), {"europe/plantvegetables"}).front());
    child.run(1s);
    child.tap(barOf(child).playground);
    // The playground is a page within the book scene, so its name can be asked for only once that
    // scene has arrived.
    child.waitForScene(kBookScene);
    EXPECT_EQ(gBookManager->getCurrentSceneName(), "playground");
}

}  // namespace
}  // namespace frostfin
