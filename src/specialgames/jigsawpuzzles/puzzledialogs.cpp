// The board's dealings with a grown-up: asking before leaving, and saving or mailing the picture.
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/genericpopup.h"
#include "core/libs/scenechange.h"
#include "engine/engine.h"
#include "specialgames/jigsawpuzzles/puzzle.h"

namespace frostfin::jigsaw {
namespace {

constexpr char kToSave[] = "tosave.png", kToSend[] = "tosend.png";

// The English text is also the key under which the translation is looked up, so a reworded message
// needs its entry there reworded too.
GenericPopupParams spokenMessage(const std::string& text, const std::string& voice) {
    GenericPopupParams params;
    params.message = _->t(text);
    params.audioHandler = loadSound(speechPath("resource/sound/speech/", voice));
    return params;
}

// The capture serves just as the source of the file, so it is removed whether or not the save
// succeeded.
bool photograph(const Ref<Group>& board, const std::string& file) {
    const Ref<Image> capture = captureObject(board);
    const bool isSaved = capture->save(file, Directory::temporary);
    capture->removeSelf();
    return isSaved;
}

/// Nothing in an edition without a store.
std::string recommendation(const std::string& text, const std::optional<std::string>& link) {
    // The link is escaped because it lands both in an attribute and in the visible text; an
    // ampersand in it, for example, has to arrive as an entity.
    return link ? fmt::format("<p>{0} <a href=\"{1}\">{1}</a></p>", _->t(text), xmlparser::ToXmlString(*link)) : "";
}

}  // namespace

void puzzle::onBackButton(const std::string& scene) {
    GenericPopupParams question = spokenMessage("Are you sure you want to exit?", "exit.mp3");
    question.cancelbuttontext = "";
    // The scene's name is captured by value, since the popup is answered after this method has
    // returned and the caller's string may be gone.
    question.callback = [scene](bool yes) {
        if (yes) gotoSceneWithHistory(scene, withFade());
    };
    showGenericPopup(question);
}

void puzzle::savePuzzle() {
    // The photo library is asked only once the temporary file exists. A failure of either step
    // ends in the same log line, and no popup tells the player.
    if (photograph(pBoard, kToSave) && engine().platform().services.saveToPhotoLibrary(kToSave, Directory::temporary))
        showGenericPopup(spokenMessage("Your jigsaw puzzle has been saved in the photo roll.", "savepuzzle.mp3"));
    else
        writeLog("[JIGSAW] - The picture could not be saved");
}

void puzzle::sendPuzzle() {
    if (!photograph(pBoard, kToSend)) return writeLog("[JIGSAW] - The picture could not be sent");
    // The recommendations are paragraphs of markup, so the mail has to be marked as HTML.
    engine().platform().services.showMailForm(
        {.subject = _->t("My jigsaw puzzle"),
         .body = recommendation("Look at the jigsaw I made! Try it too:", gAppLink) +
                 recommendation("More apps from its makers:", gDeveloperLink),
         .isBodyHtml = true,
         .attachment = kToSend});
}

}  // namespace frostfin::jigsaw
