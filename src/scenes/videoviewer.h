// The overlay that plays one video of the channel in a web view, on a page that the app writes itself.
// The view may show that page and the video's own player, and nothing else: any other address closes it.
#pragma once

#include "core/libs/feedreader.h"
#include "engine/scene/scene.h"

namespace frostfin {

inline constexpr char kVideoViewer[] = "scenes.videoviewer";

struct VideoViewerParams : SceneParams {
    FeedEntry story;
};

/// The page for the story, with the video's player as its only frame when the story has a link. The id is
/// percent-encoded into the address, and the address escaped into the attribute.
std::string storyPage(const FeedEntry& story, const std::string& videoHost, double frameHeight);

}  // namespace frostfin
