// Soap bubbles that rise from the bath while it is started, each drawn just in front of the scenery, and that pop
// with a sound at the top of their climb or as soon as a finger touches one.
#pragma once

#include "core/inputgate.h"
#include "engine/audio/audio.h"
#include "engine/display/image.h"

namespace frostfin {

class bubblegenerator {
public:
    enum class State { STOP, START };

    struct Settings {
        std::string images;                      // the folder of "bubble.png" and "explodedbubble.png"
        std::string sounds;                      // of "bubblepop1.mp3" to "bubblepop5.mp3"
        std::function<void(const Sound&)> play;  // on a free channel
    };

    /// Bubbles come into `group`, in front of the objects of `back`. What the game binds ends them all.
    bubblegenerator(InputGate& gate, Owner& owner, Ref<Group> group, std::vector<Ref<DisplayObject>> back,
                    Settings settings);

    /// Begins the stream, unless it runs.
    void start();
    /// Ends the stream; the bubbles on their way rise on and pop.
    void stop();
    void createBubble();
    void destroyBubble(const Ref<Image>& bubble);

    State pState = State::STOP;
    std::vector<Ref<Image>> pBubbles;  // rising
    int pPopped = 0;

    static constexpr int kSmallest = 15, kLargest = 50;
    static constexpr int kLeft = 470, kRight = 1050;
    static constexpr double kStartY = 550;
    static constexpr int kLowestRise = 200, kHighestRise = 500;
    static constexpr Millis kShortestRise = 4000ms, kLongestRise = 7000ms;
    static constexpr Millis kShortestGap = 500ms, kLongestGap = 1000ms;

private:
    void sendBack(const Ref<DisplayObject>& object);

    InputGate& pGate;
    Owner& pOwner;
    Ref<Group> pGroup;
    std::vector<Ref<DisplayObject>> pBackObjects;
    Settings pSettings;
    std::vector<Sound> pSounds;
    Handle pTimer;
};

}  // namespace frostfin
