/*
 * Builds the pictures and springing buttons that the players' screens share, and sends both
 * choosing and adding a player through switchToPlayer, so that the user, the balance and the
 * completed continents change together.
 */
#include "scenes/users/players.h"

#include "core/libs/pressandspring.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/screen.h"

namespace frostfin {

Ref<Image> newUsersImage(const Ref<Group>& parent, const std::string& file, Size size, Point position) {
    return newAutoSizedImage(parent, "resource/users/" + file, size, position);
}

Ref<Image> newActionButton(const Ref<Group>& parent, const std::string& file, Point position, Owner::Callback action,
                           Size size) {
    const auto button = newAutoSizedImage(parent, "resource/common/" + file, size, position);
    pressAndSpring(button, {.onRelease = std::move(action)});
    return button;
}

Point fromLowerRight(Point margin) {
    // The margin comes off both coordinates, so {70, 70} lies 70 left of the corrected right edge
    // and 70 above the bottom.
    return Point{screen().content.width - gWideScreenCorrection, screen().content.height} - margin;
}

void switchToPlayer(int id) {
    // The user must change first: neither of the next two calls is told the id.
    gUsersManager->setCurrentUser(id);
    gWallet->showBalance();
    gCompletedContinents = gProgressManager->getCompletedContinents();
}

void addPlayer(int avatarId, std::optional<std::string> avatarImage) {
    if (const auto player = gUsersManager->createNewUser(avatarId, std::move(avatarImage))) switchToPlayer(player->id);
}

}  // namespace frostfin
