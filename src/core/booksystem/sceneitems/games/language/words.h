// What the word games do alike with the dictionary: deal the words that they can play, show them and speak them.
#pragma once

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/libs/syllabicdiccionary.h"
#include "core/libs/xmlparser.h"
#include "engine/display/image.h"

namespace frostfin::language {

using syllabicdiccionary::Word;
using WordPool = Cycle<Word>;

/// Loads the dictionary and shuffles the words that fit. Throws an XmlError when none does.
WordPool newWordPool(const syllabicdiccionary::WordOptions& options,
                     const std::function<bool(const Word&)>& isPlayable = {});

/// The comma-separated @letters, or those of the attribute for the user's language, such as @lettersru.
std::vector<std::string> lettersOf(const XmlNode& element);

/// At the size that the dictionary gives it.
Ref<Image> newWordPicture(const Ref<Group>& parent, const Word& word, Point centre);
/// Scales a picture down to a height of 150 or, when it is low enough, to a width of 200.
void fitWordPicture(const Ref<Image>& picture);

/// Interrupts any other voice.
void speak(const Word& word);

/// A word in small letters, as the games show it beside its picture; in German a noun keeps its capital.
std::string writtenSmall(const std::string& word);

}  // namespace frostfin::language
