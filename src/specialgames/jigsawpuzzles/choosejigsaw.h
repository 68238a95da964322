// The jigsaws' first screen: five framed pictures, of which the child taps one.
#pragma once

#include "specialgames/jigsawpuzzles/jigsaw.h"
#include "specialgames/specialgame.h"

namespace frostfin::jigsaw {

class choosejigsaw : public SpecialScene {
public:
    struct Thumbnail {
        int pId;
        Ref<Group> frame;
    };

    choosejigsaw() : SpecialScene(kGame) {}
    void create() override;

    /// Asks for a photo to make a jigsaw of.
    void onCustomPuzzle();

    std::vector<Thumbnail> pThumbnails;

private:
    void begin() override;

    Thumbnail createPuzzleThumbnail(int id, const std::string& folder);
    void choosePuzzle(int id);
};

}  // namespace frostfin::jigsaw
