/*
 * Shows a card at full size over a dimmer and lets the arrows page round the cards that are face
 * up. The list is gathered once, in create, and pIndex marks the card in view. nextCard makes the
 * neighbour off to one side, slides both cards together, and has the new one spoken when it
 * arrives. While a slide runs, pLeaving holds the old card and keeps the arrows from starting
 * another.
 */
#include "scenes/album/cardpopup.h"

#include "core/booksystem/soundmanager.h"
#include "core/libs/elasticbutton.h"
#include "core/libs/scenechange.h"
#include "engine/display/screen.h"
#include "scenes/album/albumhelper.h"
#include "scenes/popups.h"

namespace frostfin {
namespace {

const std::string kName = "scenes.album.cardpopup";
constexpr char kSpeechFolder[] = "books/common/speech/";
constexpr double kSlide = 950, kArrowReach = 400;
constexpr Millis kSlideTime = 300ms;

struct CardViewerParams : SceneParams {
    XmlNode cardXML;
    std::function<void(const std::string&)> changeBackgroundFunction;
};

class cardpopup : public Scene {
public:
    void create() override {
        newDimmer(view(), 0.5, closePopup);
        pTable = newGroup(view());
        addArrow("leftarrow.png", -1);
        addArrow("rightarrow.png", +1);

        pParams = params<CardViewerParams>();
        // Without parameters there are just the dimmer and the arrows; pCard stays empty, and show
        // and nextCard check for that.
        if (!pParams) return;
        std::ranges::copy_if(albumhelper::catalogue(), std::back_inserter(pViewable), albumhelper::isFaceUp);
        // The first card has to be face up itself, or the index would lie past the end and at() in
        // current() would throw.
        pIndex = std::ranges::find(pViewable, pParams->cardXML) - pViewable.begin();
        pCard = createCard(0);
    }

    void show(Phase phase) override {
        if (phase == Phase::did && pCard) speak();
    }

private:
    const XmlNode& current() const { return pViewable.at(pIndex); }

    void addArrow(const std::string& file, int direction) {
        const auto arrow = newElasticButton(view(), "resource/album/" + file, Size{131, 174},
                                            [this, direction] { nextCard(direction); });
        arrow->setPosition(screen().centre() + Point{direction * kArrowReach, 0});
        arrow->changeSoundFX(loadCommonSound("flipcard"));
    }

    Ref<tradingcard> createCard(double fromCentre) {
        const Ref<tradingcard> card = albumhelper::createCard(pTable, current(), {.back = false});
        card->setPosition(screen().centre() + Point{fromCentre, 0});
        // The card takes its own touches, so that they do not reach the dimmer, where a tap closes
        // the popup.
        card->onTouch([](const Touch&) { return true; });
        pParams->changeBackgroundFunction(current().requiredAttribute("habitat"));
        return card;
    }

    void nextCard(int direction) {
        if (pLeaving || !pCard) return;
        const auto count = std::ssize(pViewable);
        // Adding the count keeps the sum from going negative: with five cards, going back from 0
        // gives (0 - 1 + 5) % 5 = 4, and going on from 4 gives 0. With a single card, a new copy
        // of it slides in.
        pIndex = (pIndex + direction + count) % count;
        // createCard reads pIndex, so the index has to be moved first. The new card starts 950 to
        // the side the arrow points to, and both then travel 950 the other way.
        pLeaving = std::exchange(pCard, createCard(direction * kSlide));
        slide(pLeaving, -direction, {});
        // Only one of the two equal slides carries the ending, so it runs once.
        slide(pCard, -direction, [this] {
            discard(pLeaving);
            speak();
        });
    }

    void slide(const Ref<tradingcard>& card, int direction, Callback onComplete) {
        tween(card, {.x = card->x + direction * kSlide,
                     .time = kSlideTime,
                     .easing = easing::inOutQuad,
                     .onComplete = std::move(onComplete)});
    }

    // The name is the animal's word in the word games too, so its fact is a recording apart.
    void speak() {
        const std::string id = current().requiredAttribute("id");
        // Drops the wait for an earlier card's name, whose end would otherwise start that card's
        // fact.
        pNameEnd.cancel();
        if (!gSoundManager->directPlayVoiceOff(id + ".mp3", kSpeechFolder)) return;
        const Sound name = audio().soundOn(soundmanager::pVoiceOffChannel);
        pNameEnd = listen(gSoundManager->soundManager, [id, name](const SoundManagerEvent& end) {
            // The fact follows only if this very sound played to its end; a name cut short, or
            // another sound ending, starts nothing.
            if (end.completed && end.handler == name)
                gSoundManager->directPlayVoiceOff(id + "_fact.mp3", kSpeechFolder);
        });
    }

    const CardViewerParams* pParams = nullptr;
    std::vector<XmlNode> pViewable;
    std::ptrdiff_t pIndex = 0;
    Ref<Group> pTable;  // the cards lie on it, beneath the arrows
    Ref<tradingcard> pCard, pLeaving;
    Handle pNameEnd;
};

const SceneRegistration<cardpopup> registration(kName);

}  // namespace

void showCardViewer(const XmlNode& firstCard, std::function<void(const std::string& habitat)> changeBackground) {
    CardViewerParams params;
    params.cardXML = firstCard;
    params.changeBackgroundFunction = std::move(changeBackground);
    scenes().showOverlay(kName, withFade(300ms, sceneParams(std::move(params))));
}

}  // namespace frostfin
