// Tap the body part: an animal is shown, a part of it (its tail, its ears...) is written and spoken, and the child
// taps that part. The part is invisible pictures over the animal that masks shape like the part, one on each of its
// bones, so that they keep to the part as the animal idles; they light up once it is found.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin::nature {

class tapbodypart : public gameabstract {
public:
    static constexpr char kSpeechFolder[] = "tapbodypart/speech/";  // under the book's folder

    tapbodypart() : gameabstract("nature.tapbodypart") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    /// Speaks the part that is asked for; also the prompt's tap. Nothing while input is closed.
    void playAudio() const;

    Ref<Group> pFigure;                   // the picture, the animal and the part, standing at the picture's foot
    Ref<Image> pBackground;               // the animal's picture, unseen where its skeleton stands over it
    Ref<Skeleton> pAnimal;                // the card's animal over its picture; null where the picture shows alone
    std::vector<Ref<Image>> pTouchAreas;  // the pieces of the part asked for, its hit area first
    Ref<simpletext> pText;
    Ref<Image> pPrompt;  // the board behind the text
    std::optional<std::string> pAudioFile;

private:
    void onTapPart();
    void showPrompt(const std::string& words);
    Ref<Image> newArea(const XmlNode& area, const std::string& prefix, const std::string& picture, Point foot);
    void breathe(bool in);
    void readOn();

    // Reading an animal's rig costs more than a frame may: each puzzle's animal is read a part a frame from the
    // start, and kept read for the rounds that show it.
    std::vector<std::unique_ptr<SkeletonReading>> pAnimalsRead;
    double pPromptSize = 0;  // the style's, for a name that fits
};

}  // namespace frostfin::nature
