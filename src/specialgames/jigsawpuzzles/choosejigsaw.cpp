/*
 * Lays out five thumbnails round the screen's centre and turns a tap on one into a puzzle id for
 * the level popup. create() builds the screen, and begin() plays the spoken prompt. A tap goes
 * through choosePuzzle(), which silences that prompt before showLevelPopup() opens the overlay
 * with the id as text.
 */
#include "specialgames/jigsawpuzzles/choosejigsaw.h"

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/advancedtext.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/camera/camerapopup.h"
#include "core/libs/canvas.h"
#include "core/libs/controlbar.h"
#include "core/libs/pressandspring.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/screen.h"

namespace frostfin::jigsaw {
namespace {

// Picture 1 gets the first place, and so on; a sixth place would need a scene6.jpg.
constexpr Point kPlaces[] = {{-370, -100}, {10, -100}, {390, -100}, {-180, 200}, {200, 200}};  // from the centre
constexpr int kCameraThumbnail = 0;
constexpr double kTitleSize = 64;

const SceneRegistration<choosejigsaw> registration(kChooser);

}  // namespace

void choosejigsaw::create() {
    // Comes before the title, whose text is looked up in the language set here.
    _->setLanguage(gConfig->getLanguage());
    gSoundManager->stopMusic();
    const Point centre = screen().centre();
    buildPlayGroup();
    // The title fills the room between the coin bar and the control bar.
    const double left = gWallet->pScoreBar ? gWallet->pScoreBar->contentBounds().right : gWideScreenCorrection;
    newAdvancedText(view(),
                    {.text = _->t("Choose a Jigsaw Puzzle"),
                     .x = (left + barBounds().left) / 2,
                     .y = 60,
                     .font = "Lobster1.4",
                     .fontSize = kTitleSize},
                    {.shadow = TextShadow{.distance = 6}});
    for (int id = 1; const Point place : kPlaces) {
        pThumbnails.push_back(createPuzzleThumbnail(id++, kPictures));
        pThumbnails.back().frame->setPosition(centre + place);
    }
    buildControlBar({"au_jigsawpuzzles.mp3"});
}

void choosejigsaw::begin() {
    pSpeechButton->playSpeech();
}

choosejigsaw::Thumbnail choosejigsaw::createPuzzleThumbnail(int id, const std::string& folder) {
    const Ref<Group> frame = newGroup(view());
    // At 332 units the picture is wider than its 302-unit frame, so the mask trims it. Without a
    // picture the frame still takes taps.
    if (const auto picture =
            newAutoSizedImage(frame, fmt::format("{}thumbs/scene{}.jpg", folder, id), Size{332, 235}, {0, -3}))
        picture->mask = loadMask(imageFile("thumbframemask.png"));
    newImage(frame, imageFile("thumbframe.png"), Size{302, 299});
    onTap(frame, [this, id] { choosePuzzle(id); });
    return {id, frame};
}

void choosejigsaw::choosePuzzle(int id) {
    gSoundManager->stopVoiceOff();
    playTapSound();
    if (id == kCameraThumbnail)
        onCustomPuzzle();
    else
        showLevelPopup(std::to_string(id));
}

void choosejigsaw::onCustomPuzzle() {
    // The photo goes by the id kCustom, which makes newPicture() read it from the temporary
    // directory instead of the jigsaws' own pictures.
    showCameraPopup(kCustomPhoto, [] { showLevelPopup(kCustom); });
}

}  // namespace frostfin::jigsaw
