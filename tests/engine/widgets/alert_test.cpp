/*
 * Drives an alert with simulated taps to check two promises: it takes touches from the whole
 * screen until a button answers, and it can be dismissed whatever text and buttons it was given.
 * Callbacks count or store what was heard, and the assertions read those afterwards.
 */
#include "engine/widgets/alert.h"

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/enginetest.h"

namespace frostfin {
namespace {

struct Alerts : EngineTest {
    Alerts() : EngineTest(BUILT_RESOURCES) {}
};

TEST_F(Alerts, TakeEveryTouchUntilAButtonAnswers) {
    const auto alert = showAlert({"Title", "Message", {"Yes", "No"}});
    std::vector<int> answers;
    owner.listen(alert->answered, [&](int index) { answers.push_back(index); });
    int heardBeneath = 0;
    // Made after the alert and as large as the screen, so creation order alone would let it hear
    // the touches first.
    const auto madeLater = newRect({}, screen().area());
    madeLater->onTouch([&](const Touch&) { return ++heardBeneath; });
    madeLater->onTap([&](const Tap&) { return ++heardBeneath; });
    cancelAllTweens();
    run(500ms);

    tap({10, 10});
    const Point no = alert->buttons()[1]->contentBounds().centre();
    tap(no);
    EXPECT_THAT(answers, testing::ElementsAre(1));
    EXPECT_EQ(heardBeneath, 0);
    // A press without a lift can make no tap, so exactly one callback runs once the alert has
    // answered.
    press(no);
    EXPECT_EQ(heardBeneath, 1);
}

TEST_F(Alerts, KeepAButtonOnScreenWhateverTheyAreGiven) {
    std::string longMessage;
    for (int i = 0; i < 300; ++i) longMessage += "word ";
    // With no buttons asked for, the alert must supply one itself, or at(0) throws.
    const auto alert = showAlert({.message = longMessage, .buttons = {}});
    run(500ms);
    const Point centre = alert->buttons().at(0)->contentBounds().centre();
    ASSERT_TRUE(screen().area().contains(centre));
    tap(centre);
    EXPECT_TRUE(alert->isRemoved());
}

}  // namespace
}  // namespace frostfin
