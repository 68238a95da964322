// The jigsaws' first screen: five framed pictures, of which the child taps one.
#pragma once

#include "specialgames/jigsawpuzzles/jigsaw.h"

namespace frostfin::jigsaw {

class choosejigsaw : public Scene {
public:
    struct Thumbnail {
        int pId;
        Ref<Group> frame;
    };

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

    /// Asks for a photo to make a jigsaw of.
    void onCustomPuzzle();

    std::vector<Thumbnail> pThumbnails;

private:
    Thumbnail createPuzzleThumbnail(int id, const std::string& folder);
    void choosePuzzle(int id);
};

}  // namespace frostfin::jigsaw
