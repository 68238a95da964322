// The word list of the word and syllable games: for each word its spellings, picture, voice and animal.
// The app has one dictionary; loading replaces it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace frostfin::syllabicdiccionary {

inline constexpr char kFile[] = "books/common/syllabicdiccionary.json";
/// Asked for as a language, it gives the records that all languages share.
inline constexpr char kBase[] = "base";

struct Picture {
    std::string file;  // in both "books/common/objects/" and "books/common/icons/"
    Size size;
};

struct Spine {
    std::string name;
    double xScale = 1;  // its sign gives the facing
};

/// What a word has under the same names in a record and in a list.
struct Traits {
    std::vector<std::string> syllables;
    std::optional<Picture> image;
    std::optional<Spine> spine;
    bool flies = false, swims = false;
    double scalecorrection = 1;
};

/// As one section of the file has it. A language's holds just the translation and its syllables.
struct Record : Traits {
    std::optional<std::string> translation;
    std::vector<std::string> audiofile;
    std::optional<std::string> speechfile;
};

struct Word : Traits {
    std::string word;  // empty in the language "base"
    std::vector<std::string> audio;
    std::optional<std::string> speech;
};

struct WordOptions {
    std::optional<std::string> language;  // by default the user's
    bool hasImage = false, hasSound = false;
    std::optional<std::size_t> minsyllables, maxsyllables, numsyllables;
};

struct ItemOptions {
    std::optional<std::string> language;
    bool hasImage = false;
};

/// A file that cannot be read leaves the dictionary empty.
void load(const std::string& file = kFile);
/// In the order of the file. A language's own syllables stand in for the base's.
std::vector<Word> getWords(const WordOptions& options = {});
std::optional<Record> getItem(const std::string& id, const ItemOptions& options = {});

}  // namespace frostfin::syllabicdiccionary
