// The base of every book game: its furniture (area, check and play buttons, character, energy bar, sounds),
// the level's puzzles, the round counter, and what follows a right or a wrong answer.
//
// What a game starts with after(), every(), everyFrame(), tween() or listen() belongs to one play: it ends at the
// next startGame() and when the page is left. So per-frame work starts in customStartGame(), not in build().
//
// The base keeps the input gate (core/inputgate.h). Objects that answer the child are bound through onTap(), onTouch()
// and makeDraggable(), which answer only while input is open; what build binds lasts as long as the game, what play
// binds ends with the play. A game opens and closes the gate, and never tests it.
#pragma once

#include "core/booksystem/sceneitems/games/common/energybar.h"
#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "core/gameitem.h"
#include "core/inputgate.h"
#include "core/libs/instructions/hint.h"
#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin {

class elasticbutton;

struct StartGameEvent : Event {
    StartGameEvent() : Event("startgame") {}

    int level = 1;
    std::optional<std::string> sceneName, book;
    std::string module;
};

class gameabstract : public sceneitemabstract, public GameItem, public InputGate {
public:
    static constexpr Millis kAnswerPause = 2500ms;

    explicit gameabstract(std::string gameModule = "abstract");

    void startGame(std::optional<int> level = {}) override;
    void pause() override;
    void destroy() override { afterDestroy(); }

    /// What build binds lasts as long as the game; what is bound in play ends at the next start, like a timer.
    Owner& binder() override { return pStarted ? static_cast<Owner&>(*this) : pBuilt; }

    // The shared pieces of games/common use these too.
    /// Returns the channel; 0, and silence, for an id that the item does not declare.
    int playSound(const std::string& id, PlayOptions options = {});
    /// An element's picture from the game's folder, in pGameGroup unless a parent is given.
    Ref<Image> newPicture(const XmlNode& element, const Ref<Group>& parent = {});
    /// The same for a file that the game itself names.
    Ref<Image> newPicture(const std::string& file, Size size, const Ref<Group>& parent = {});

    std::string pGameModule;
    /// The game's area, with the origin at its top-left corner. Its middle lies on the origin of pDisplayGroup.
    Ref<Group> pGameGroup;
    int pIterations = 5;
    int pIteration = 0;  // 1 during the first round
    Ref<Group> pBlackBg;
    Ref<Image> pPlayButton;
    Ref<elasticbutton> pCheckButton;

protected:
    /// The level's puzzles in play order. The cursor counts from 1 and is 0 before the first round.
    struct Puzzles : std::vector<XmlNode> {
        int pIndex = 0;
    };
    enum class Character { skeletal, builtByGame };

    virtual void customStartGame() {}
    virtual void nextIteration() = 0;
    virtual void checkResult() {}
    /// The play button was let go.
    virtual void onTouchPlayButton();

    /// The first step of build().
    Ref<Group> beforeBuild(const ItemSource& source, Character character = Character::skeletal);
    /// The first step of nextIteration(): counts the round and takes the next puzzle.
    void beforeNextIteration();
    /// The last step of destroy().
    void afterDestroy();

    /// Both close input. The next round opens it again, and so does reopenInput() as the callback of a wrong
    /// answer; without a callback, input stays closed.
    void goodAnswer(Millis delay = kAnswerPause, bool silent = false);
    void badAnswer(Callback callback = {}, Millis delay = kAnswerPause);
    // Input is closed from build until startGame(), which opens it, as every round does in beforeNextIteration().
    // openInput() and closeInput() are for games that run by themselves rather than by rounds, and for a pause
    // within a round. The check button judges only while input is open.

    // For games that count and end by themselves.
    void dispatch(const Event& event) { pDisplayGroup->dispatchEvent(event); }
    void dispatchStartGameEvent();
    void dispatchIterationOK();
    void dispatchCompleted(GameResult result = {});
    /// Opens the game-over popup. The message is shown as it is given.
    void showGameOver(int score, const std::string& animalId, std::optional<std::string> message = {});

    /// The `tag` children of the item's `list`. Throws when there is none.
    std::vector<XmlNode> requiredList(const std::string& list, const std::string& tag) const;
    /// Throws when the level has no puzzle.
    const XmlNode& currentPuzzle() const;
    void destroyInstructions() { discard(pInstructions); }
    /// The character, if there is one, plays this once and then "idle".
    void react(const std::string& animation);
    void nextCharacterIdleAnimation();

    Puzzles pXMLPuzzles;
    std::optional<XmlNode> pCurrentPuzzle;
    std::map<std::string, Sound> pSoundHandlers;
    Ref<instructions::Hint> pInstructions;
    Handle pTimer;  // the latest of the base's delays
    Ref<Skeleton> pCharacter;
    Ref<EnergyBar> pEnergyBar;

private:
    void buildCheckButton(const XmlNode& element);
    void buildPlayButton(const XmlNode& element, Size area);
    void buildCharacter(const XmlNode& element);
    void loadSoundHandlers();
    void setLevel(std::optional<int> level) { pLevel = level.value_or(1); }
    void getXMLPuzzles();
    void offerPlayButton();
    void deal();

    enum class Round { notDealt, open, won };
    Round pRound = Round::notDealt;
    int pDeals = 0, pCheckPressDeal = -1;  // rounds dealt, and the round in which the check button was let go
    bool pStarted = false;
    Owner pBuilt;
    bool pFinishedAtStart = false;  // how the game had its input when the play button closed it
    Ref<sceneitemabstract> pCharacterItem;
};

}  // namespace frostfin
