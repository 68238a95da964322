/*
 * Lays the notes of a song out in a row and grades each press of a key by the distance between the
 * nearest note and the mark. In autoplay onEnterFrame moves the row, and the song ends when its
 * last note is well past the mark; in step mode a press that earns points makes movePartiture
 * bring the next note, and the last one ends the song. Both ways lead to endGame, which plays the
 * song back and then completes the game or starts it again. pSong, the place in the shuffled or
 * plain song order, outlives a round and moves on after a win.
 */
#include "core/booksystem/sceneitems/games/music/pianola.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/advancedtext.h"
#include "core/libs/canvas.h"
#include "core/libs/tablehelper.h"
#include "engine/base/log.h"
#include "engine/widgets/kit.h"

namespace frostfin::music {
namespace {

const ItemRegistration<pianola> registration("music.pianola");

constexpr int kFewestKeys = 2;
constexpr double kNearestScale = 1, kFarthestScale = 0.6, kScaleFalloff = 2000;
constexpr double kFade = 50;  // units beyond the roll's ends over which a note fades
constexpr double kMissedBehind = 200, kEndBehind = 300;
constexpr double kReach = 150;  // a note farther from the mark is none, and a press is a wrong note
constexpr double kKeySquash = 0.7;
constexpr Millis kKeySpring = 700ms;
constexpr double kWordRise = 80;
constexpr double kWordAboveNote = 60;  // a word starts over its note, not on it, and stays on the roll's panel
constexpr TextEffects kWordLook{.stroke = TextStroke{.strokeColor = kit::kInk, .width = 5}};
constexpr Millis kFinalShown = 4000ms;
constexpr Point kFinalMessageAt{666, 480};

// The words for a press that earns nothing, under their names in the game's strings.
const std::string kWrongNote = "Wrong Note!", kMissing = "Missing!";

}  // namespace

Ref<Group> pianola::build(const ItemSource& source) {
    beforeBuild(source);
    const std::vector<XmlNode> keys = requiredList("keys", "key");
    pNoteElements = requiredList("partiture", "note");
    // The check comes before any key is built, so a faulty page leaves no half-made keyboard
    // behind: the fault is reported and no group is returned.
    if (getLength(keys) < kFewestKeys || getLength(pNoteElements) < kFewestKeys) {
        reportFault(Fault::Kind::badContent,
                    fmt::format("[PIANOLA] - Error: {} key(s) and {} note(s) given; the game needs {} of each",
                                keys.size(), pNoteElements.size(), kFewestKeys));
        return nullptr;
    }
    pKeys.reserve(keys.size());  // a pad's sound calls back into it where it stands
    for (const XmlNode& key : keys) buildKey(key);
    for (const XmlNode& note : pNoteElements) pNotePictures.push_back(pResourcePath + note.text());

    const XmlNode mark = pItemXML.required("partituremark");
    pPartitureMark = newPicture(mark);

    const XmlNode roll = pItemXML.required("partiture");
    pRollLeft = roll.requiredNumber("left");
    pRollTop = roll.requiredNumber("top");
    pBeatDistance = roll.requiredNumber("blackdistance");
    // Without showfrom and showto the range runs from one canvas width left of the canvas to its
    // far side and beyond, so notes on the canvas are seen whole.
    pRollShown = {roll.number("showfrom").value_or(-kCanvas.width), roll.number("showto").value_or(2 * kCanvas.width)};
    pScoreStyle = pItemXML.required("scoremessage");
    pFinalStyle = pItemXML.required("finalmessage");

    // A song may name only a key that has both a key and a note picture.
    const std::string file = pResourcePath + "pianola/partitures.json";
    const std::optional<Json> table = loadTable(file, pBasePath);
    if (!table) throw XmlError(file + " cannot be read");
    Songbook book = readSongbook(*table, std::min(getLength(keys), getLength(pNoteElements)), file);
    pPartitures = std::move(book.songs);
    // The order is drawn once, when the game is built, so starting again does not reshuffle it and
    // pSong keeps pointing at the same song.
    pPartituresOrder = pItemXML.flag("random") ? unsortTable(book.names) : book.names;

    const XmlNode bar = pItemXML.required("progressbar");
    pProgressBar = newItem<progressbar>(pGameGroup, bar, pResourcePath, pBasePath);
    pProgressBar->pDisplayGroup->setPosition(bar.position());
    pProgressBar->pDisplayGroup->rotation = bar.number("rotation").value_or(0);
    applyDeviceMargins(pProgressBar->pDisplayGroup, bar);
    pProgressBar->reset();
    return pDisplayGroup;
}

void pianola::buildKey(const XmlNode& element) {
    const Ref<Group> button = newGroup(pGameGroup);
    button->setPosition(element.position());
    const Ref<Image> idle = newPicture(element, button);
    idle->setPosition({});
    const Size size{element.requiredNumber("width"), element.requiredNumber("height")};
    const Ref<Image> lit = newPicture(element.requiredAttribute("litimage"), size, button);
    Sound note = loadSound(pResourcePath + element.requiredAttribute("soundfile"), pBasePath);
    pKeys.emplace_back(button, idle, lit, std::move(note));
    // The handler keeps the key's index, from 0, while songs and notes count keys from 1. Just the
    // start of a touch plays the key; the rest of the touch is taken and does nothing.
    onTouch(button, [this, key = pKeys.size() - 1](const Touch& touch) {
        if (touch.began()) onTouchKey(key);
        return true;
    });
}

void pianola::customStartGame() {
    everyFrame([this] { onEnterFrame(); });
}

void pianola::nextIteration() {
    beforeNextIteration();
    pProgressBar->reset();
    pScore = 0;
    const XmlNode& puzzle = currentPuzzle();
    pTempo = puzzle.requiredNumber("tempo");
    pAutoplay = puzzle.requiredInteger("autoplay") == 1;
    layOutSong();
    scaleNotes();
    // The notes were created after the mark and would cover it.
    pPartitureMark->toFront();
}

void pianola::clearNotes() {
    for (const Note& note : std::exchange(pPartitureNotes, {})) note.picture->removeSelf();
}

// Places the notes from left to right, the gap after each one being its length: at a beat distance
// of 120, a note of 1.5 beats puts the next 180 units further on. In step mode the first note lies
// on the mark at once, ready to be pressed; in autoplay the row starts at the roll's left value
// and has to travel.
void pianola::layOutSong() {
    clearNotes();
    pDueNote = 0;
    const Song& song = pPartitures.at(pPartituresOrder[pSong]);
    double x = pAutoplay ? pRollLeft : markX();
    for (const SongNote& each : song) {
        const Ref<Image> picture = newPicture(pNoteElements[each.key - 1]);
        picture->setPosition({x, pRollTop});
        pPartitureNotes.push_back({picture, each.key});
        x += each.beats * pBeatDistance;
    }
}

// Nearer the mark a note grows, so that the one to play stands out; beyond the ends of the roll it fades away.
void pianola::scaleNotes() {
    for (const Note& note : pPartitureNotes) {
        const double x = note.picture->x, away = std::abs(x - markX());
        // The scale falls evenly with distance and stops at 0.6: a note 400 units away has 0.8,
        // and from 800 units on it shrinks no further.
        note.picture->setScale(kNearestScale - std::min(kNearestScale - kFarthestScale, away / kScaleFalloff));
        const double outside = std::max(pRollShown.first - x, x - pRollShown.second);
        // Between the roll's ends the distance outside is negative, and the clamp keeps the note
        // fully opaque. A note 25 units beyond an end is at 0.5, and from 50 units on it cannot be
        // seen.
        note.picture->alpha = std::clamp(1 - outside / kFade, 0.0, 1.0);
    }
}

void pianola::onEnterFrame() {
    if (!isInputOpen() || pPartitureNotes.empty()) return;
    scaleNotes();
    if (!pAutoplay) return;
    for (Note& note : pPartitureNotes) {
        // In autoplay the tempo is the number of units the row moves in a frame, so a higher value
        // is faster.
        note.picture->x -= pTempo;
        if (!note.played && note.picture->x < markX() - kMissedBehind) {
            note.played = true;
            // Over the mark, not where the note has gone, which may be beyond the roll's end.
            showScoreMessage(kMissing, "wrong", Point{markX(), note.picture->y});
        }
    }
    // The end lies further behind the mark than the point where a note counts as missed, 300 units
    // against 200, so an unplayed last note still gets its word before the song closes.
    if (pPartitureNotes.back().picture->x < markX() - kEndBehind) endGame();
}

// Here the tempo is the time in milliseconds for ten units, so a higher value is slower, unlike in
// autoplay: a move of -200 at tempo 10 takes 200 ms. A slide still under way is cancelled first,
// since two moves would pull at the same x; the new one starts from where the notes are now.
void pianola::movePartiture(double dx) {
    const Millis time(static_cast<Millis::rep>(std::abs(dx / 10) * pTempo));
    for (const Note& note : pPartitureNotes) {
        cancelTweens(note.picture);
        tween(note.picture, {.x = note.picture->x + dx, .time = time, .easing = easing::inOutQuad});
    }
}

// Looks to both sides of the mark and returns the nearest note with its signed distance. At equal
// distances the earlier note is kept, and nothing is returned for an empty roll or when the
// nearest note is 150 units away or more.
std::optional<pianola::Current> pianola::getCurrentNote() const {
    std::optional<Current> nearest;
    for (std::size_t i = 0; i < pPartitureNotes.size(); ++i) {
        const double offset = pPartitureNotes[i].picture->x - markX();
        if (!nearest || std::abs(offset) < std::abs(nearest->offset)) nearest = Current{i, offset};
    }
    if (!nearest || std::abs(nearest->offset) >= kReach) return {};
    return nearest;
}

void pianola::onTouchKey(std::size_t key) {
    gSoundManager->stopVoiceOff();
    const Ref<Group>& button = pKeys[key].button();
    cancelTweens(button);
    button->setScale(kKeySquash);
    tween(button, {.scale = 1, .time = kKeySpring, .easing = easing::outElastic});

    const std::optional<Current> current = getCurrentNote();
    if (!current) {
        playSound("wrong");
        showScoreMessage(kWrongNote, "wrong");
        return;
    }
    Note& note = pPartitureNotes[current->index];
    // Set before the key is compared, so a note pressed with the wrong key is not also reported as
    // missed when it moves on.
    note.played = true;
    note.picture->setScale(0.2);
    tween(note.picture, {.scale = 1, .time = 700ms, .easing = easing::outElastic});
    if (note.key != static_cast<int>(key) + 1) {
        playSound("wrong");
        return;
    }
    pKeys[key].sound(*this);
    const Grade grade = gradePress(current->offset);
    showScoreMessage(grade.word, grade.kind, note.picture->position());
    // A right key pressed too early or too late shows its word but earns nothing, and in step mode
    // the roll stays where it is, so the same note can be tried again.
    if (grade.points == 0) return;
    pScore = std::min(100, pScore + grade.points);
    pProgressBar->update(pScore, 100);
    if (pAutoplay) return;
    if (++pDueNote >= pPartitureNotes.size()) {
        endGame();
        return;
    }
    // The distance is taken from where the due note is at this moment, so it ends on the mark even
    // if the last slide was not finished.
    movePartiture(markX() - pPartitureNotes[pDueNote].picture->x);
}

void pianola::showScoreMessage(const std::string& text, const std::string& kind, std::optional<Point> at) {
    if (!isInputOpen()) return;
    const Point where = at.value_or(pPartitureMark->position()) - Point{0, kWordAboveNote};
    // Quick notes would pile their words on one another.
    if (pScoreWord) pScoreWord->removeSelf();
    const Ref<AdvancedTextObject> word = newAdvancedText(pGameGroup,
                                                         {.text = _->t(text),
                                                          .x = where.x,
                                                          .y = where.y,
                                                          .font = pScoreStyle.attribute("font").value_or(""),
                                                          .fontSize = pScoreStyle.number("fontsize").value_or(40),
                                                          .align = Align::center,
                                                          .color = hex2rgb(pScoreStyle.attribute(kind + "color"))},
                                                         kWordLook);
    pScoreWord = word;
    word->setScale(0.5);
    tween(word, {.y = where.y - kWordRise, .scale = 1, .time = 1500ms, .easing = easing::outQuad});
    tween(word, {.alpha = 0, .time = 500ms, .delay = 1500ms, .easing = easing::outQuad, .onComplete = [word] {
                     word->removeSelf();
                 }});
}

void pianola::showFinalMessage() {
    const Ref<AdvancedTextObject> message = newAdvancedText(
        pGameGroup,
        {.text = fmt::format("{}: {}", _->t("Score"), pScore),
         .x = kFinalMessageAt.x,
         .y = kFinalMessageAt.y,
         .font = pFinalStyle.attribute("font").value_or(""),
         .fontSize = pFinalStyle.number("fontsize").value_or(80),
         .align = Align::center,
         .color = hex2rgb(pFinalStyle.attribute("color"))},
        {.shadow = TextShadow{.distance = 5}, .stroke = TextStroke{.width = pFinalStyle.number("stroke").value_or(1)}});
    message->setScale(0.0001);
    tween(message, {.scale = 1, .time = 1000ms, .easing = easing::outElastic});
    tween(message,
          {.scale = 0.0001, .time = 500ms, .delay = kFinalShown, .onComplete = [message] { message->removeSelf(); }});
}

void pianola::endGame() {
    // Closing the input comes first: it stops onEnterFrame, which would otherwise find the last
    // note behind the mark in the next frame and end the game again.
    closeInput();
    showFinalMessage();
    const bool won = pScore >= kWinningScore;
    playSong(pPartitures.at(pPartituresOrder[pSong]), won);
    if (won) {
        // The song must already have been handed to playSong, which reads the current pSong. After
        // the last song the order starts over; after a loss pSong stays, so the same song returns.
        pSong = (pSong + 1) % pPartituresOrder.size();
        react("ok");
        dispatchIterationOK();
    } else {
        react("wrong");
        dispatch(Event("gameKO"));
    }
}

// The song that was just tried is played back on its keys, which light as they sound; then the game is won, or the
// song is tried again.
void pianola::playSong(const Song& song, bool won) {
    for (Handle& timer : std::exchange(pTimers, {})) timer.cancel();
    // There is one time more than there are notes. The extra one, at the back, is when the last
    // note has run its length, and what follows the play-back waits for it.
    const std::vector<Millis> times = playbackTimes(song);
    for (std::size_t i = 0; i < song.size(); ++i)
        pTimers.push_back(after(times[i], [this, key = song[i].key] { pKeys[key - 1].sound(*this); }));
    if (won) {
        pTimers.push_back(after(times.back(), [this] { dispatchCompleted(); }));
        return;
    }
    // A lost song is tried again one level lower, but not below 1: level 3 becomes 2, while level
    // 1, or no level at all, gives 1.
    const int level = std::max(1, pLevel.value_or(1) - 1);
    pTimers.push_back(after(times.back(), [this, level] {
        gSoundManager->directPlayVoiceOff("gamebetter.mp3");
        startGame(level);
    }));
}

void pianola::silenceKeys() {
    for (SoundPad& key : pKeys) key.silence();
}

// A page that is left falls silent at once, in the middle of a play-back too.
void pianola::pause() {
    silenceKeys();
    gameabstract::pause();
}

void pianola::destroy() {
    silenceKeys();
    afterDestroy();
}

}  // namespace frostfin::music
