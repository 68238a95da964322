/*
 * Plays scene changes and overlays on a running engine and checks the order in which the scenes
 * hear of them. The scenes are actors that write each step, such as "a create", to the log of the
 * running test and then run the cue left for that step, which is how a test calls the scene
 * manager from inside a phase. The fixture begins with scene a settled and an empty log. A test
 * then asks for a change, passes time with step, run or settle, and compares what was heard. The
 * script has to be in place before the first scene is made and outlive the last.
 */
#include "engine/scene/scene.h"

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/enginetest.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the scenes of a test have done, and what each is to do, once, when it comes to a step such as "a create".
struct Script {
    // The step is logged before its cue runs, so whatever the cue sets off comes after it in the
    // log. Extracting takes the cue out of the map before the call, so it runs once even if it
    // throws or brings the same step about again.
    void reach(const std::string& step) {
        log.push_back(step);
        if (const auto cue = cues.extract(step)) cue.mapped()();
    }

    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> cues;
};

// The scene manager makes the actors, so a test cannot hand them its script; they find it here.
Script* gScript = nullptr;

class Actor : public Scene {
    void create() override {
        // The rectangle fills the screen, so a touch at any point lands on it. The focus is taken
        // before the step is reported, since a cue on "pressed" may start a change that cancels
        // this very touch.
        newRect(view(), screen().area())->onTouch([this](const Touch& touch) {
            if (touch.began()) input().setFocus(touch.target, touch);
            reach(touch.began() ? "pressed" : touch.phase == TouchPhase::cancelled ? "cancelled" : "touched");
            return true;
        });
        // Reported last, so a cue that throws here leaves a scene that already has its touchable
        // rectangle.
        reach("create");
    }
    void show(Phase phase) override { reach(phase == Phase::will ? "will show" : "did show"); }
    void hide(Phase phase) override { reach(phase == Phase::will ? "will hide" : "did hide"); }
    void destroy() override { reach("destroy"); }
    void reach(const std::string& step) { gScript->reach(name() + " " + step); }
};

// One class under five names; the name at the head of a step tells the actors apart.
const SceneRegistration<Actor> kActors[] = {SceneRegistration<Actor>("a"), SceneRegistration<Actor>("b"),
                                            SceneRegistration<Actor>("c"), SceneRegistration<Actor>("popup"),
                                            SceneRegistration<Actor>("question")};

// Between two scenes this time is spent twice, once fading out and once fading in: 600 ms, or 18
// steps of a thirtieth of a second.
const SceneOptions kFade{Effect::fade, 300ms};
constexpr Point kAnywhere{300, 300};

class Scenes : public EngineTest, public Script {
protected:
    // The script is set first, since a's create already reports to it.
    Scenes() {
        gScript = this;
        enter("a");
    }
    // Script is destroyed before EngineTest, so the engine is ended here, while the log that takes
    // the scenes' last steps still exists.
    ~Scenes() override { endEngine(); }

    // The steps of this change are dropped from the log, but cues set for them still run.
    void enter(const std::string& name) {
        scenes().gotoScene(name);
        settle();
        log.clear();
    }
    void settle() {
        ASSERT_TRUE(runUntil([] { return !scenes().isChanging(); }));
    }
    // Leaves the log empty, so the next check covers just the steps since this one.
    std::vector<std::string> heard() { return std::exchange(log, {}); }
};

TEST_F(Scenes, AChangeRunsItsPhasesRoundTheEffect) {
    const auto oldView = scenes().current()->view();
    // Asked for in mid change, the removal also takes a, but not before it has gone: its destroy
    // follows its did hide.
    cues["b will show"] = [] { scenes().removeHidden(); };
    scenes().gotoScene("b", kFade);
    const auto newView = scenes().current()->view();
    EXPECT_THAT(heard(), ElementsAre("a will hide", "b create", "b will show"));
    EXPECT_EQ(scenes().previousName(), "a");

    // Nine steps make 300 ms. After 8 the old scene is still fading out, after 17 the new one is
    // fading in, and the 18th ends the change and brings the remaining phases.
    step(8);
    EXPECT_TRUE(oldView->isShown() && !newView->isShown());
    step(9);
    EXPECT_TRUE(!oldView->isShown() && newView->isShown());
    EXPECT_THAT(heard(), IsEmpty());
    step();
    EXPECT_THAT(heard(), ElementsAre("a did hide", "a destroy", "b did show"));
    EXPECT_TRUE(oldView->isRemoved());
}

TEST_F(Scenes, FadesGoThroughBlackForScenesButNotForOverlays) {
    const auto paint = [](Color color) { newRect(scenes().current()->view(), screen().area(), color); };
    // Runs on from where the last call stopped, so the times add up. The colours are compared by
    // their distance on the scale of 0 to 255.
    const auto looksAfter = [&](Millis time, Color color) {
        run(time);
        const Pixel seen = engine().renderer().snapshot().at(100, 400);
        return std::hypot(seen.r - 255 * color.r, seen.g - 255 * color.g, seen.b - 255 * color.b) < 3;
    };
    paint({1, 0, 0});
    scenes().gotoScene("b", {Effect::fade, 200ms});
    paint({0, 1, 0});
    // Each half takes 200 ms: at 100 ms red is half dark, at 300 ms green is half lit, and at 400
    // ms it is full.
    EXPECT_TRUE(looksAfter(100ms, {0.5, 0, 0}));
    EXPECT_TRUE(looksAfter(200ms, {0, 0.5, 0}));
    EXPECT_TRUE(looksAfter(100ms, {0, 1, 0}));

    scenes().showOverlay("popup", {Effect::fade, 200ms});
    // Halfway through its 200 ms the popup's white covers the green by half, which lifts red and
    // blue to 0.5 and leaves green at 1. By way of black, green would have dropped.
    EXPECT_TRUE(looksAfter(100ms, {0.5, 1, 0.5}));
}

/// No scene yet, as when the app starts: its first scene begins before the first step, and the first frame after it.
class FirstScene : public EngineTest, public Script {
protected:
    FirstScene() { gScript = this; }
    ~FirstScene() override { endEngine(); }
};

TEST_F(FirstScene, FadesInFromTheClosedCurtainThatTheFirstFrameShows) {
    const auto red = [] { return engine().renderer().snapshot().at(100, 400).r; };
    scenes().gotoScene("a", kFade);
    newRect(scenes().current()->view(), screen().area(), {1, 0, 0});
    // With no old scene to fade out, only the 300 ms of fading in are spent: black in the first
    // frame, about midway 150 ms later, and full 200 ms after that.
    step();
    EXPECT_EQ(red(), 0);
    run(150ms);
    EXPECT_GT(red(), 60);
    EXPECT_LT(red(), 200);
    run(200ms);
    EXPECT_EQ(red(), 255);
}

TEST_F(Scenes, AKeptSceneComesBackInPlaceWithItsNewParametersAfterAnyEffect) {
    struct Level : SceneParams {
        int number = 0;
    } level;
    const Scene* const first = scenes().current();
    using enum Effect;
    for (const Effect effect : {none, fade, crossFade, slideLeft, slideRight, slideUp, slideDown}) {
        // A number that grows each round tells the new parameters from the last ones, while the
        // unchanged address below shows that the scene was kept and not rebuilt.
        ++level.number;
        scenes().gotoScene("b", {effect});
        settle();
        EXPECT_FALSE(first->view()->isShown());
        scenes().gotoScene("a", {.params = sceneParams(level)});
        settle();
        ASSERT_EQ(scenes().current(), first);
        EXPECT_EQ(first->params<Level>()->number, level.number);
        EXPECT_TRUE(first->view()->isShown());
        // Whatever an effect does to a view has to be undone by its end, or a kept scene would
        // come back shifted or faint.
        EXPECT_EQ(first->view()->position(), Point{});
        EXPECT_EQ(scenes().find("b")->view()->alpha, 1);
    }
}

TEST_F(Scenes, GoingToTheCurrentSceneBuildsItAnewWhetherItWasRemovedOrNot) {
    for (const bool removed : {false, true}) {
        // Removing the current scene brings no step yet; it goes when the change replaces it. Old
        // and new a overlap: the new one is created between the old one's will hide and did hide.
        if (removed) scenes().removeScene("a");
        EXPECT_THAT(heard(), IsEmpty());
        scenes().gotoScene("a", kFade);
        settle();
        EXPECT_THAT(heard(),
                    ElementsAre("a will hide", "a create", "a will show", "a did hide", "a destroy", "a did show"));
    }
}

TEST_F(Scenes, AChangeAskedFromAnyPhaseFollowsTheOneUnderWay) {
    for (const char* phase : {"a will hide", "b create", "b will show", "a did hide", "a destroy", "b did show"}) {
        SCOPED_TRACE(phase);
        enter("a");
        // Makes the rounds alike: b and c from an earlier round are destroyed, so that they are
        // created again, and a is marked to go on leaving, as its destroy is one of the phases
        // tried.
        scenes().removeHidden();
        scenes().removeScene("a");
        log.clear();
        cues[phase] = [] { scenes().gotoScene("c", kFade); };
        scenes().gotoScene("b", kFade);
        settle();
        EXPECT_THAT(heard(),
                    ElementsAre("a will hide", "b create", "b will show", "a did hide", "a destroy", "b did show",
                                "b will hide", "c create", "c will show", "b did hide", "c did show"));
    }
}

TEST_F(Scenes, AChangeAskedFromAnyPhaseOfAnOverlayClosesIt) {
    for (const std::string phase : {"create", "will show", "did show", "will hide", "did hide", "destroy"}) {
        for (const Effect effect : {Effect::none, Effect::fade}) {
            SCOPED_TRACE(phase);
            enter("a");
            // The cue changes the scene from within the popup's own phase, yet the popup has to go
            // through its whole life, each step once.
            cues["popup " + phase] = [] { scenes().gotoScene("b"); };
            scenes().showOverlay("popup", {effect});
            run(1s);
            // The last three phases come about through this call; for the first three the change
            // has closed the popup by now.
            scenes().hideOverlay(effect);
            run(1s);
            EXPECT_EQ(scenes().currentName(), "b");
            std::erase_if(log, [](const auto& step) { return !step.starts_with("popup"); });
            EXPECT_THAT(heard(), ElementsAre("popup create", "popup will show", "popup did show", "popup will hide",
                                             "popup did hide", "popup destroy"));
        }
    }
}

TEST_F(Scenes, ASceneThatIsRemovedOnItsWayBackStillArrives) {
    enter("b");
    // At this point a is the target of the change but still hidden, so removing the hidden scenes
    // must not leave the change without a scene to show.
    cues["b will hide"] = [] { scenes().removeHidden(); };
    enter("a");
    EXPECT_TRUE(scenes().current()->view()->isShown());
}

TEST_F(Scenes, AnUnknownNameOrAFailingPhaseLeavesTheManagerWorking) {
    // With the popup open, an unknown name that got too far would show as the popup's closing
    // steps.
    scenes().showOverlay("popup");
    heard();
    scenes().gotoScene("nowhere");
    scenes().showOverlay("nowhere");
    faults.expect(Fault::Kind::badContent, "nowhere");
    EXPECT_THAT(heard(), IsEmpty());

    cues["b create"] = [] { throw std::runtime_error("broken scene"); };
    enter("b");
    faults.expect(Fault::Kind::unhandledError, "broken scene");
    press(kAnywhere);
    EXPECT_THAT(heard(), ElementsAre("b pressed"));
}

TEST_F(Scenes, CancellingAllTweensSparesTheSceneBeingEntered) {
    Handle intro;
    cues["b create"] = [&] { intro = newGroup(scenes().current()->view())->animate({.x = 1, .time = 5s}); };
    // a is marked for removal below, so its destroy falls within the change and cancels all tweens
    // once more from there.
    cues["a destroy"] = cancelAllTweens;
    scenes().removeScene("a");
    scenes().gotoScene("b", kFade);
    cancelAllTweens();
    settle();
    // Five seconds outlast the change, so the tween can only stop by being cancelled. Its
    // protection ends with the change.
    EXPECT_TRUE(intro.isActive());
    cancelAllTweens();
    EXPECT_FALSE(intro.isActive());
}

TEST_F(Scenes, AChangeCancelsTouchesAndLetsNoNewOneThrough) {
    press(kAnywhere);
    scenes().gotoScene("b", kFade);
    EXPECT_THAT(heard(), ElementsAre("a pressed", "a cancelled", "a will hide", "b create", "b will show"));
    // The tap falls in the first half of the fade and the press in the second. Even the lift after
    // the change goes unheard, as its press was not let through.
    lift();
    tap(kAnywhere);
    run(300ms);
    press(kAnywhere);
    settle();
    lift();
    EXPECT_THAT(heard(), ElementsAre("a did hide", "b did show"));

    // Asked for from inside the press, the cancel comes after "a will show" and not ahead of the
    // phases as above. There is no "a create", since a was kept.
    cues["b pressed"] = [] { scenes().gotoScene("a"); };
    tap(kAnywhere);
    EXPECT_THAT(heard(),
                ElementsAre("b pressed", "b will hide", "a will show", "b cancelled", "b did hide", "a did show"));
}

TEST_F(Scenes, AnOverlayIsGoneBeforeItsOwnCallbackGoesOn) {
    // What the popup does when pressed, each with the first step that may follow once the popup is
    // fully gone.
    const std::pair<std::function<void()>, std::string> sequels[] = {
        {[] { scenes().showOverlay("question"); }, "question create"},
        {[] { scenes().hideOverlay(), scenes().showOverlay("question"); }, "question create"},
        {[&] { scenes().hideOverlay(), scenes().hideOverlay(), reach("restart"); }, "restart"},
        {[] { scenes().hideOverlay(), scenes().gotoScene("b"); }, "a will hide"},
    };
    for (const auto& [sequel, nextStep] : sequels) {
        scenes().showOverlay("popup");
        heard();
        cues["popup pressed"] = sequel;
        // Hiding again from within will hide must not run the closing steps twice.
        cues["popup will hide"] = [] { scenes().hideOverlay(); };
        press(kAnywhere);
        // What follows the fifth step differs between the sequels. A shorter log would be padded
        // with empty strings and fail the comparison.
        log.resize(5);
        EXPECT_THAT(heard(),
                    ElementsAre("popup pressed", "popup will hide", "popup did hide", "popup destroy", nextStep));
        EXPECT_EQ(scenes().overlayName() == "question", nextStep == "question create");
        lift();
    }
}

TEST_F(Scenes, OnlyTheSceneBeingEnteredOpensAnOverlayDuringAChange) {
    const auto openPopup = [] { scenes().showOverlay("popup"); };
    // The scene being left asks three times, in will hide, in did hide and by a timer 100 ms into
    // the change, and is turned down each time.
    cues["a will hide"] = cues["a did hide"] = openPopup;
    scenes().current()->after(100ms, openPopup);
    scenes().gotoScene("b", kFade);
    settle();
    EXPECT_THAT(heard(), testing::Not(testing::Contains("popup create")));

    // A request from the entering scene is held: nothing is open right after gotoScene, and b's
    // hideOverlay on its way out does not drop it.
    cues["c create"] = openPopup;
    cues["b did hide"] = [] { scenes().hideOverlay(); };
    scenes().gotoScene("c", kFade);
    EXPECT_EQ(scenes().overlay(), nullptr);
    settle();
    EXPECT_EQ(scenes().overlayName(), "popup");
}

TEST_F(Scenes, OnlyAModalOverlayShieldsTheSceneAndOnlyWhileItIsShown) {
    for (const bool isModal : {true, false}) {
        scenes().showOverlay("popup", {.isModal = isModal});
        // Without its rectangle the popup takes no touch itself, so only its being modal can keep
        // the tap from the scene below.
        scenes().overlay()->view()->removeChildren();
        heard();
        tap(kAnywhere);
        EXPECT_EQ(heard().empty(), isModal);
        scenes().hideOverlay();
        tap(kAnywhere);
        EXPECT_THAT(heard(), testing::Contains("a pressed"));
    }
}

TEST_F(Scenes, TheEnginesEndDestroysEachSceneOnceEvenInMidChange) {
    // Sets up three states at once: a is kept hidden, b is going out and marked for removal, and c
    // is coming in.
    enter("b");
    scenes().removeScene("b");
    scenes().gotoScene("c", kFade);
    // Calls from a scene that is being destroyed by the engine's end must neither destroy another
    // twice nor start a new change.
    cues["c destroy"] = [] { scenes().removeHidden(), scenes().gotoScene("a"); };
    heard();
    endEngine();
    EXPECT_THAT(heard(), testing::UnorderedElementsAre("a destroy", "b destroy", "c destroy"));
}

}  // namespace
}  // namespace frostfin
