// Choose by one property: a word such as a colour is written and spoken, and the child takes every picture that has
// it among the pictures shown; a picture without it is a wrong answer.
#pragma once

#include <map>

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::sortandclassify {

/// Only the letters a to z are raised; others stay as they are written.
std::string raisedLatin(std::string text);

class chooseobjectsbyoneproperty : public gameabstract {
public:
    struct Picture {
        Ref<Image> image;
        bool pIsSolution = false;
        bool isTaken = false;
    };

    chooseobjectsbyoneproperty() : gameabstract("language.chooseobjectbyoneproperty") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    Ref<simpletext> pText;
    std::optional<std::string> pAudioFile;  // the spoken property
    std::optional<std::string> pLanguage;   // of the voice; the user's when unset
    Ref<Image> pAudioButton;
    std::map<std::string, std::vector<XmlNode>> pObjectsXML;  // by property, in document order
    Cycle<XmlNode> pPropertiesXML;
    std::vector<Picture> pObjects;

private:
    void onReleaseObject(std::size_t index);
    void checkResult() override;
    void playAudio() const;

    std::vector<Point> pPositions;
};

}  // namespace frostfin::sortandclassify
