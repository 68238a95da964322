// What the players' screens share: their pictures and buttons, and the change from one player to another.
#pragma once

#include <string>

#include "core/libs/autosizedimage.h"

namespace frostfin {

inline constexpr char kSelectUser[] = "scenes.users.selectuser", kCreateUser[] = "scenes.users.createuser",
                      kTakeAvatarPicture[] = "scenes.users.takeavatarpicture";
inline constexpr int kDrawnAvatars = 5, kPhotoAvatar = 6;
inline constexpr Size kTileSize{364 * 0.9, 269 * 0.9}, kWideButtonSize{127, 93};

/// A picture of resource/users/.
Ref<Image> newUsersImage(const Ref<Group>& parent, const std::string& file, Size size, Point position = {});
/// A picture of resource/common/ that springs under the finger and acts on release.
Ref<Image> newActionButton(const Ref<Group>& parent, const std::string& file, Point position, Owner::Callback action,
                           Size size = kWideButtonSize);

/// So far in from the lower right corner of what the side bars leave of the screen.
Point fromLowerRight(Point margin);

/// Makes the player the current one, whose coins and cleared continents the app then shows.
void switchToPlayer(int id);
/// Adds a player and switches to it. Nothing changes when every place is taken.
void addPlayer(int avatarId, std::optional<std::string> avatarImage = {});

}  // namespace frostfin
