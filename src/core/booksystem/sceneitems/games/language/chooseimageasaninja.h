// Slash the named object: three pictures fly up from below the screen in arcs, and the child slashes the one whose
// name the statement shows and the voice says. Another throw follows every five seconds until the right one is cut.
#pragma once

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "engine/display/shapes.h"

namespace frostfin::language {

/// The angle of a cut along a slash whose recorded points run from the newest to the oldest; a tap cuts at 45°.
/// The same line drawn either way gives the same cut.
double cutAngle(const std::vector<Point>& newestFirst);

class chooseimageasaninja : public gameabstract {
public:
    struct Flying {
        XmlNode element;
        Ref<Image> picture;
    };
    static constexpr int kCoinsPerAnswer = 5;
    static constexpr std::size_t kSlashPoints = 5;

    chooseimageasaninja();
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;
    void destroy() override;

    std::optional<std::string> pLanguage;  // of the names and the voice
    Ref<simpletext> pText;
    Cycle<XmlNode> pObjectsXML;
    std::optional<XmlNode> pTarget;
    std::vector<Flying> pObjects;   // of the throw in the air, the target first
    std::vector<Point> pEndPoints;  // of the slash, the newest first

private:
    void customStartGame() override;
    void giveNextPieceGroup();
    static double launchHeight(const Ref<Image>& picture);
    void fly(const Ref<Image>& picture, bool isTarget);
    void showHint(Point start, double across, double apex);
    bool onTouchObject(const Touch& touch, const Ref<Image>& picture);
    void drawSlashLine(const Touch& touch);
    void cut(const Ref<Image>& picture);
    void destroyObject(const Ref<Image>& picture);
    void playAudio(const XmlNode& object) const;

    Ref<Image> pStatementBg;
    Handle pInstructionsTimer, pThrowTimer;
    bool pSlashSoundEnabled = true;
    std::vector<Ref<Line>> pSlashLines;
};

}  // namespace frostfin::language
