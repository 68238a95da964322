// The base of the games that are whole scenes rather than items on a book's page. All their state lies in the scene,
// so they restart by being built anew. What a game starts with after(), tween() and the like ends when it is left, and
// so does what it binds with onTap(), onTouch() and makeDraggable(), which answer only while its input is open.
#pragma once

#include <map>

#include "core/gameitem.h"
#include "core/inputgate.h"
#include "core/libs/speechbutton.h"

namespace frostfin {

/// Any screen of such a game, also one that cannot be won, like a chooser.
class SpecialScene : public Scene, public InputGate {
public:
    /// The folder lies under "specialgames/".
    explicit SpecialScene(const std::string& folder) : pFolder("specialgames/" + folder + "/") {}

    void show(Phase phase) final;
    void hide(Phase phase) final;
    /// The scene is built anew for every play, so it owns all that it binds.
    Owner& binder() override { return *this; }

    Ref<SpeechButtonObject> pSpeechButton;
    Ref<Image> pPlaygroundButton;

protected:
    /// The scene is about to fade in, and its music has started.
    virtual void introduce() {}
    /// It has faded in.
    virtual void begin() {}
    /// It is about to fade out: the moment to stop looping sounds, before the next scene starts its own.
    virtual void leave() {}

    // Paths in the game's folder.
    std::string imageFile(const std::string& file) const { return pFolder + "images/" + file; }
    std::string soundFolder() const { return pFolder + "sound/"; }
    std::string soundFile(const std::string& name) const { return soundFolder() + name + ".mp3"; }
    std::string speechFolder() const { return pFolder + "speech/"; }

    /// Shows "background.jpg" and returns a group over it whose coordinates are the canvas's.
    Ref<Group> buildPlayGroup();
    /// The speech and playground buttons, in the bar beside the back button, as every game's page has them. The
    /// speech button is silent until it is told to play; the playground button is there when the book has one.
    void buildControlBar(std::vector<std::string> speech);
    /// Speaks the file, which the speech button repeats from then on.
    void say(const std::string& file);
    /// On a free channel, and cut short when the scene is left.
    void play(const Sound& sound, PlayOptions options = {});

    bool pPlaysMusic = true;  // the app's music, from the moment the scene is about to show

private:
    std::string pFolder;
    std::map<int, Sound> pPlayed;  // by channel
};

class SpecialGame : public SpecialScene, public GameItem {
public:
    struct Identity {
        std::string folder;
        std::string gameId;  // that of its map icon
        std::string card;
    };

    explicit SpecialGame(Identity identity) : SpecialScene(identity.folder), pIdentity(std::move(identity)) {}

    /// Enters this scene anew.
    void startGame(std::optional<int> level = {}) override;
    /// Records the win and opens the chest.
    void endGame();

    std::string pGameId;

protected:
    static void restartAt(const std::string& scene);

private:
    Identity pIdentity;
};

}  // namespace frostfin
