// How an autoplayer reads a word game: the texts on screen, and the word that a picture stands for.
#pragma once

#include "core/libs/syllabicdiccionary.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

namespace frostfin {

/// The texts in an object, back to front.
inline std::vector<Ref<Text>> textsIn(const Ref<DisplayObject>& object) {
    if (const auto text = object.as<Text>()) return {text};
    std::vector<Ref<Text>> texts;
    if (const auto group = object.as<Group>())
        for (const auto& child : group->children()) std::ranges::copy(textsIn(child), std::back_inserter(texts));
    return texts;
}

inline std::string read(const Ref<DisplayObject>& object) {
    return textsIn(object).at(0)->text();
}

/// A word written left to right as texts, and pictures between them where letters are missing: each picture reads
/// as one gap, '_'.
inline std::string readGapped(const Ref<Group>& row) {
    std::vector<Ref<DisplayObject>> items = row->children();
    std::ranges::sort(items, {}, [](const Ref<DisplayObject>& item) { return item->x; });
    std::string word;
    for (const auto& item : items) word += item.as<Image>() ? "_" : read(item);
    return word;
}

inline syllabicdiccionary::Word wordShownBy(const Ref<Image>& picture) {
    for (const auto& word : syllabicdiccionary::getWords({.hasImage = true}))
        if (picture->file().ends_with("/" + word.image->file)) return word;
    throw std::runtime_error(picture->file() + " is the picture of no word");
}

}  // namespace frostfin
