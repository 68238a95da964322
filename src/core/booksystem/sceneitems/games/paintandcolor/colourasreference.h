// Colour by reference: a drawing of white areas under its line art, to be painted from a palette. Either a small
// coloured copy beside it shows what goes where, or its first few areas come painted and the rest go on with their
// pattern. The check button judges every area that the child may paint.
#pragma once

#include "core/booksystem/sceneitems/games/common/palette.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/vectorimporter.h"

namespace frostfin::paintandcolor {

class colourasreference : public gameabstract {
public:
    static constexpr Millis kRetryPause = 300ms;

    struct Area {
        Ref<Shape> shape;
        std::optional<int> pSolutionColorId;  // none: it must stay white
        std::optional<int> pCurrentColorId;
        bool pLocked = false;  // painted at the start as the pattern's opening, and not judged
    };

    colourasreference() : gameabstract("paintandcolor.colourasreference") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<XmlNode> pDrawings;
    int pDrawingIndex = 0;  // from 1; 0 before the first round, and it runs on across plays
    std::unique_ptr<Palette> pPalette;
    std::vector<Area> pAreas;  // in the drawing's order, which is the order of its pattern
    Ref<Group> pVectorBg, pReference;
    Ref<Image> pVectorBgRef, pReferenceBoard;  // the board lies under the reference, and goes with it

private:
    void nextIteration() override;
    void checkResult() override;

    /// The next drawing whose file can be shown, trying each at most once.
    std::optional<std::pair<XmlNode, vectorimporter::Drawing>> nextDrawing();
    void clearDrawing();
    vectorimporter::Shown showDrawing(const Ref<Group>& parent, const vectorimporter::Drawing& drawing,
                                      const XmlNode& element, Point centre);
    void buildReference(const XmlNode& element, const vectorimporter::Drawing& drawing);
    void buildAreas(const XmlNode& element, const vectorimporter::Shown& shown);
    std::vector<int> drawSeries(int length) const;
    void paintVectorialBackgroundArea(std::size_t index);
    Color colourOf(int colorId) const;
};

}  // namespace frostfin::paintandcolor
