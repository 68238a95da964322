// The overlay in which a locked game is bought with coins: its padlock bursts open and the game starts.
// No screen of this edition opens it, as every game is open to the player.
#pragma once

#include "scenes/launchgame.h"

namespace frostfin {

void showUnlockGamePopup(GameAddress game, int price);

}  // namespace frostfin
