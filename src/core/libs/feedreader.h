// Reads a video channel's Atom feed into its entries, in feed order, with what a list of videos shows of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frostfin {

struct FeedEntry {
    std::string title, description;
    std::string link;  // empty when the entry has none
    std::string videoId;
    struct Thumbnail {
        std::string url;
        double width = 0, height = 0;  // 0 when the feed leaves them out
        bool operator==(const Thumbnail&) const = default;
    };
    std::optional<Thumbnail> thumbnail;

    bool operator==(const FeedEntry&) const = default;
};

/// Absent when the text is not a feed: malformed, or without a `feed` root.
std::optional<std::vector<FeedEntry>> readFeed(std::string_view text);

}  // namespace frostfin
