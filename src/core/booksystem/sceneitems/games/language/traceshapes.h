// Tracing: the child traces letters, figures and outlines with a finger. A round is a sequence of shapes, one after
// the other; each finished shape leaves its picture, and may bring out hidden pictures and a spoken word.
// A finished sequence sends birds across the sky and blows the smoke on.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/traceableshape.h"

namespace frostfin {
class scenelayer;
}

namespace frostfin::language {

class traceshapes : public gameabstract {
public:
    static constexpr int kCoinsPerSequence = 15;

    traceshapes();
    ~traceshapes() override;
    Ref<Group> build(const ItemSource& source) override;
    void destroy() override;

    /// The shapes of the round, in tracing order.
    std::vector<XmlNode> shapesOf(const XmlNode& sequence) const { return sequence.children("shape"); }
    /// What the shape of this element is made from.
    ShapeSource sourceOf(const XmlNode& shape) const;

    std::optional<XmlNode> pCurrentXMLSequence;
    std::size_t pShapeIndex = 0;  // in the sequence, from 0
    std::unique_ptr<traceableshape> pCurrentShape;
    std::vector<Ref<Image>> pResultShapes;
    Ref<Group> pReference;
    std::unique_ptr<scenelayer> pHiddenLayer;
    Ref<Image> pSmoke;
    std::vector<Ref<Image>> pBirds;
    bool pEditingMode = false;

private:
    void customStartGame() override;
    void nextIteration() override;
    void nextShape();
    void shapeCallback(const traceableshape::ShapeEvent& event);
    void onShapeCompleted();
    void createResult(const XmlNode& shape, std::size_t place);
    void showHiddenItems(const XmlNode& shape);
    void clearSequence();
    void flyBirds();

    std::string pShapesPath;
    XmlNode pReferencePoints;
    double pSmokeStart = 0;
};

}  // namespace frostfin::language
