/*
 * Turns feed XML into plain structs: readFeed parses the text and finds the root, then readEntry
 * fills one FeedEntry for each entry. Missing parts do not reject an entry; they leave empty
 * strings, zero sizes or no thumbnail.
 */
#include "core/libs/feedreader.h"

#include "core/libs/xmlparser.h"

namespace frostfin {
namespace {

FeedEntry readEntry(const XmlNode& entry) {
    const auto group = entry.child("media:group");
    const auto inGroup = [&](std::string_view tag) { return group ? group->child(tag) : std::nullopt; };
    const auto text = [](const std::optional<XmlNode>& node) { return node ? node->text() : std::string(); };

    // The entry's own title is used only when the group has no title element, not when that
    // element is empty.
    const auto title = inGroup("media:title");
    FeedEntry read{.title = text(title ? title : entry.child("title")),
                   .description = text(inGroup("media:description")),
                   .videoId = text(entry.child("yt:videoId"))};
    if (const auto link = entry.child("link")) read.link = link->attribute("href").value_or("");
    if (const auto thumbnail = inGroup("media:thumbnail"); thumbnail && thumbnail->attribute("url"))
        read.thumbnail = {*thumbnail->attribute("url"), thumbnail->number("width").value_or(0),
                          thumbnail->number("height").value_or(0)};
    return read;
}

}  // namespace

std::optional<std::vector<FeedEntry>> readFeed(std::string_view text) {
    std::optional<XmlNode> feed;
    try {
        feed = xmlparser::ParseXmlText(text).child("feed");
    } catch (const XmlError&) {
        return {};
    }
    // A feed without entries gives an empty vector instead, which callers can tell from this.
    if (!feed) return {};
    std::vector<FeedEntry> entries;
    for (const XmlNode& entry : feed->children("entry")) entries.push_back(readEntry(entry));
    return entries;
}

}  // namespace frostfin
