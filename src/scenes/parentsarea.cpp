// The screen for parents: a guide to what the games teach, and links to the maker. It is in English only.
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/scenelayer.h"
#include "core/config.h"
#include "core/globals.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/pressandspring.h"
#include "core/libs/storerating.h"
#include "core/libs/whentapped.h"
#include "engine/display/shapes.h"
#include "engine/widgets/scrollview.h"
#include "scenes/makerlinks.h"

namespace frostfin {
namespace {

const std::string kFolder = "resource/parentsarea/";
// The guide is 795 high in a window of 589, so it has to scroll. With the 15 left free below it
// the content comes to 810, which is 221 more than the window shows.
constexpr Rect kGuideWindow = Rect::at({50, 228}, {630, 589}), kGuide = Rect::at({20, 0}, {612, 795});
constexpr double kRoomBelowGuide = 15;

void onSendEmail() {
    engine().platform().services.showMailForm({.to = kSupportMailbox, .subject = std::string("[") + gAppName + "]"});
}

// The language is shared by the whole app, so this screen borrows it: create() switches it before
// any text is built, and hide() puts the user's own back as soon as the screen begins to leave.
class parentsarea : public Scene {
public:
    void create() override {
        _->setLanguage("en");
        pLayer.buildFromFile(kFolder + (gConfig->isOEM() ? "parentsareaoem.xml" : "parentsarea.xml"), kFolder);
        if (!pLayer.isBuilt()) return;

        link("rateitbutton", showStoreRating);
        link("moreappsbutton", [] { scenes().showOverlay("core.libs.crossselling.moreappspopup"); });
        link("supportlink", onSendEmail);
        link("weblink", [] { openInBrowser(kMakerSite); });
        link("legallink", [] { openInBrowser(kPrivacyPolicy); });
        addGuide();
        // Created last, this rectangle would cover the whole layer, so it is moved behind
        // everything else in the view.
        newRect(view(), Rect::around(screen().centre(), kCanvas))->toBack();
    }

    void show(Phase phase) override {
        if (phase == Phase::will) scenes().removeHidden();
    }

    void hide(Phase phase) override {
        if (phase == Phase::will) _->setLanguage(gConfig->getLanguage());
    }

private:
    /// Each edition's layer holds only some of the links.
    void link(const std::string& id, Callback action) {
        // Looking the id up first lets the one list of links in create() serve both layer files; a
        // link that is absent is passed over.
        if (!pLayer.getItemById(id)) return;
        // The action is captured by value, because the parameter is gone by the time of a tap.
        whenTapped(pLayer.object(id), [action] {
            playTapSound();
            action();
        });
    }

    void addGuide() {
        const auto window = newScrollView(pLayer.getDisplayGroup(), kGuideWindow, {.bottom = kRoomBelowGuide});
        newAutoSizedImage(window->content(), kFolder + "educationalguide.jpg", kGuide.size(), kGuide.centre());
        // The window joins the layer after the layer's own items, so it goes to the back to let
        // them lie over the guide.
        window->toBack();
    }

    scenelayer pLayer{this};
};

const SceneRegistration<parentsarea> registration("scenes.parentsarea");

}  // namespace
}  // namespace frostfin
