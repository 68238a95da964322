/*
 * Passes feed texts to readFeed and compares the entries that come back, with no app or network
 * involved. It covers both fields that are missing within an entry and texts that are no feed at
 * all.
 */
#include "core/libs/feedreader.h"

#include <gmock/gmock.h>

namespace frostfin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

// The first entry has both a plain and a media title, escaped characters and a line break; the
// second has nothing but its id and title.
constexpr char kFeed[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<feed xmlns:yt="http://www.youtube.com/xml/schemas/2015" xmlns:media="http://search.yahoo.com/mrss/">
 <title>Cubs</title>
 <entry>
  <yt:videoId>abc_123</yt:videoId>
  <title>Plain title</title>
  <link rel="alternate" href="https://videos.example/watch?v=abc_123&amp;x=1"/>
  <media:group>
   <media:title>Snow &amp; ice</media:title>
   <media:thumbnail url="https://pictures.example/abc.jpg" width="480" height="360"/>
   <media:description>First line
Second line</media:description>
  </media:group>
 </entry>
 <entry>
  <yt:videoId>def</yt:videoId>
  <title>Only a title</title>
 </entry>
</feed>)";

TEST(FeedReader, ReadsEntriesInOrderWithWhatTheyLeaveOut) {
    const auto entries = readFeed(kFeed);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    // The media title wins over the plain one, and its escaped ampersand is decoded. The second
    // entry has no media title and falls back to the plain one.
    EXPECT_EQ((*entries)[0].title, "Snow & ice");
    EXPECT_EQ((*entries)[0].description, "First line\nSecond line");
    EXPECT_EQ((*entries)[0].link, "https://videos.example/watch?v=abc_123&x=1");
    EXPECT_EQ((*entries)[0].videoId, "abc_123");
    EXPECT_THAT((*entries)[0].thumbnail, Optional(FieldsAre("https://pictures.example/abc.jpg", 480, 360)));
    EXPECT_THAT((*entries)[1], FieldsAre("Only a title", "", "", "def", std::nullopt));
}

TEST(FeedReader, AnythingButAFeedIsUnreadable) {
    // A feed without entries is an empty list, which callers can tell from the missing value that
    // an unreadable text gives.
    EXPECT_THAT(readFeed("<feed></feed>"), Optional(ElementsAre()));
    for (const char* text : {"", "<html><body>Not found</body></html>", "<feed><entry>", "</feed>"})
        EXPECT_EQ(readFeed(text), std::nullopt) << text;
}

}  // namespace
}  // namespace frostfin
