// The piano roll: the notes of a song come to a ring, and the child presses the key of each note's colour as it
// reaches it. Every press is graded by how near the note is; the grades fill the bar, and a song played well enough
// is played back and wins. In step mode each right press brings the next note to the ring; in autoplay the roll moves
// by itself.
#pragma once

#include "core/booksystem/sceneitems/games/common/sequence.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/music/song.h"
#include "core/booksystem/sceneitems/progressbar.h"

namespace frostfin::music {

class pianola : public gameabstract {
public:
    struct Note {
        Ref<Image> picture;
        int key = 1;          // from 1
        bool played = false;  // graded or missed
    };

    pianola() : gameabstract("music.pianola") {}
    Ref<Group> build(const ItemSource& source) override;
    void pause() override;
    void destroy() override;

    std::vector<SoundPad> pKeys;             // key 1 first
    std::vector<std::string> pNotePictures;  // the picture of a note on the roll, for each key
    Ref<Image> pPartitureMark;
    std::vector<Note> pPartitureNotes;  // of the song on the roll, in its order
    std::vector<std::string> pPartituresOrder;
    std::size_t pSong = 0;  // into pPartituresOrder
    int pScore = 0;         // per cent; the bar shows it
    bool pAutoplay = false;
    Ref<progressbar> pProgressBar;

private:
    struct Current {
        std::size_t index;
        double offset;  // positive while the note is still right of the mark
    };

    void customStartGame() override;
    void nextIteration() override;
    void buildKey(const XmlNode& element);
    void layOutSong();
    void clearNotes();
    void onEnterFrame();
    void scaleNotes();
    void movePartiture(double dx);
    std::optional<Current> getCurrentNote() const;
    void onTouchKey(std::size_t key);
    void showScoreMessage(const std::string& text, const std::string& kind, std::optional<Point> at = {});
    void showFinalMessage();
    void endGame();
    void playSong(const Song& song, bool won);
    void silenceKeys();
    double markX() const { return pPartitureMark->x; }

    std::map<std::string, Song> pPartitures;
    std::vector<XmlNode> pNoteElements;
    XmlNode pScoreStyle, pFinalStyle;
    Ref<Group> pScoreWord;  // the last note's word, which gives way to the next one
    double pRollLeft = 0, pRollTop = 0, pBeatDistance = 0;
    std::pair<double, double> pRollShown;  // the x from which and to which notes are seen whole
    double pTempo = 1;
    std::size_t pDueNote = 0;     // in step mode
    std::vector<Handle> pTimers;  // of the play-back
};

}  // namespace frostfin::music
