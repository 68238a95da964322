// The scene on the way to the board: it cuts the chosen picture into the rectangles of its pieces and goes on.
#include "core/libs/scenechange.h"
#include "core/libs/wallet/wallet.h"
#include "specialgames/jigsawpuzzles/jigsaw.h"

namespace frostfin::jigsaw {
namespace {

class puzzlecreator : public Scene {
public:
    void show(Phase phase) override {
        if (phase == Phase::will) {
            scenes().removeHidden();
            gWallet->hide();
        } else if (BoardParams board = createPuzzle(); board.pieces.empty()) {
            returnToChooser();
        } else {
            gotoSceneWithHistory(kBoard, withFade(300ms, sceneParams(std::move(board))), false);
        }
    }

    void destroy() override { gWallet->show(); }

private:
    BoardParams createPuzzle() const {
        const auto order = paramsOf<CreatorParams>(*this);
        BoardParams board;
        board.puzzleId = order.puzzleId;
        board.layout = order.grid.layoutFile();
        if (const auto layout = loadLayout(board.layout)) board.pieces = cutPicture(board.puzzleId, layout->pieces);
        return board;
    }
};

const SceneRegistration<puzzlecreator> registration(kCreator);

}  // namespace
}  // namespace frostfin::jigsaw
