/*
 * Plays a growing beginning of one random run of notes and checks the child's taps against it.
 * nextIteration sets out the buttons and draws the whole run; after that playSequence and
 * onTapButton take turns. The first keeps input closed until its last note starts, and the second
 * passes each tap to pUserSequence and, once the run is complete or wrong, has playSequence called
 * again after a pause. pIndex, the length asked for, grows after a complete run and stays after a
 * wrong one; the game ends when it passes pIterations.
 */
#include "core/booksystem/sceneitems/games/memory/simon.h"

#include "core/booksystem/soundmanager.h"
#include "core/libs/tablehelper.h"
#include "engine/base/log.h"

namespace frostfin::memory {
namespace {

const ItemRegistration<simon> registration("memory.simon");

constexpr int kFewestButtons = 2;

}  // namespace

// A run without repeats needs two buttons at least, and each place needs a button to stand there.
Ref<Group> simon::build(const ItemSource& source) {
    beforeBuild(source);
    pXMLButtons = pItemXML.children("buttons", "button");
    if (getLength(pXMLButtons) < kFewestButtons) {
        reportFault(Fault::Kind::badContent,
                    fmt::format("[SIMON] - Error: {} button(s) given; the game needs {} or more", pXMLButtons.size(),
                                kFewestButtons));
        return nullptr;
    }
    for (const XmlNode& puzzle : pItemXML.children("puzzles", "puzzle")) {
        const int places = getLength(puzzle.children("buttonpos"));
        if (places < kFewestButtons || places > getLength(pXMLButtons)) {
            reportFault(Fault::Kind::badContent,
                        fmt::format("[SIMON] - Error: a puzzle places {} buttons, of {} given; it needs from {} to {}",
                                    places, pXMLButtons.size(), kFewestButtons, pXMLButtons.size()));
            return nullptr;
        }
    }
    return pDisplayGroup;
}

void simon::nextIteration() {
    beforeNextIteration();
    clearButtons();
    const XmlNode& puzzle = currentPuzzle();
    pDelayBetweenNotes = Millis(puzzle.integer("delaybetweennotes").value_or(kDefaultNoteDelay.count()));

    // Shuffling the definitions changes which button stands at which place. If there are more
    // buttons than places, the rest are left out.
    const std::vector<XmlNode> definitions = unsortTable(pXMLButtons);
    const std::vector<XmlNode> places = puzzle.children("buttonpos");
    for (int i = 0; i < getLength(places); ++i) addButton(definitions[i], places[i]);

    pIterations = puzzle.requiredInteger("numiterations");
    // Drawn after the buttons are made, since its numbers are indexes into pButtons.
    pSequence = drawSequence(getLength(pButtons), pIterations).value();
    pIndex = 1;
    playSequence();
}

void simon::clearButtons() {
    // The player stops first, because its steps look up pButtons, which is emptied below.
    pPlayer.stop();
    for (SoundPad& pad : pButtons) {
        pad.silence();
        pad.button()->removeSelf();
    }
    pButtons.clear();
}

void simon::addButton(const XmlNode& definition, const XmlNode& place) {
    const Ref<Group> button = newGroup(pGameGroup);
    button->setPosition({place.requiredNumber("x"), place.requiredNumber("y")});
    const Ref<Image> idle = newPicture(definition.required("muteimage"), button);
    const Ref<Image> lit = newPicture(definition.required("soundimage"), button);
    idle->setPosition({});
    lit->setPosition({});
    Sound note = loadSound(pResourcePath + definition.required("audiofile").text(), pBasePath);
    pButtons.emplace_back(button, idle, lit, std::move(note));
    // The pad is already in the list, so its index is the length less one: the first button gets
    // 0.
    onTap(button, [this, number = getLength(pButtons) - 1] { onTapButton(number); });
}

// The child may begin as soon as the last note starts.
void simon::playSequence() {
    gSoundManager->stopVoiceOff();
    closeInput();
    // With pIndex 3 the first three notes are played and the same three expected. The recorder is
    // set before input opens, so no tap meets an old run.
    pPlayer.play(pIndex, {.startToStart = pDelayBetweenNotes, .onLastStarted = [this] {
                              pUserSequence.expect(pSequence, pIndex);
                              openInput();
                          }});
}

void simon::onTapButton(int button) {
    // The pad sounds before the tap is judged, so a wrong button is heard too.
    pButtons[button].sound(*this);
    switch (pUserSequence.take(button)) {
        case SequenceRecorder::Verdict::right: return;
        case SequenceRecorder::Verdict::complete:
            closeInput();
            dispatchIterationOK();
            ++pIteration;
            react("ok");
            // With pIterations 5, completing five notes makes pIndex 6 and ends the game; a
            // shorter run goes on with one note more.
            if (++pIndex > pIterations) {
                playSound("completed");
                pTimer = after(kAnswerPause, [this] { dispatchCompleted({.hasSticker = false}); });
            } else {
                pTimer = after(kAnswerPause, [this] { playSequence(); });
            }
            return;
        case SequenceRecorder::Verdict::wrong:
            closeInput();
            playSound("wrong");
            dispatch(Event("gameKO"));
            react("wrong");
            pTimer = after(kAnswerPause, [this] { playSequence(); });
            return;
    }
}

// A page that is left falls silent at once, in the middle of a note too.
void simon::pause() {
    // The buttons are removed as well as silenced, and only nextIteration makes them again.
    clearButtons();
    gameabstract::pause();
}

void simon::destroy() {
    clearButtons();
    afterDestroy();
}

}  // namespace frostfin::memory
