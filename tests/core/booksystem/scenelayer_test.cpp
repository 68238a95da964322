/*
 * Builds scene layers from XML and checks where items land, which are left out, how bad content is
 * survived and when things are destroyed. The `game` items write to a journal when they are
 * destroyed, so the tests can compare the order and number of those calls. Items are also built
 * without a layer, in which case their lifetime hangs on the display object.
 */
#include "booktest.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/group.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "engine/skeleton/skeleton.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using SceneLayerTest = BookTest;

TEST_F(SceneLayerTest, PlacesItemsByTheirSharedAttributes) {
    // A distance from the device edge wins over left or top; bottom wins over top, and right over
    // left. Horizontal edge distances land 146.5 units apart depending on whether the item is in a
    // layer or alone, while vertical ones agree.
    const struct {
        const char* attributes;
        Point inLayer, alone;
    } cases[] = {
        {"left='x'", {-812.5, -375}, {-812.5, -375}},
        {"left='5' top='6' fromdevicetop='20'", {5, 125}, {5, 125}},
        {"left='5' fromdevicebottom='20' fromdevicetop='1'", {5, 835}, {5, 835}},
        {"top='6' fromdeviceleft='20'", {20, 6}, {-126.5, 6}},
        {"top='6' fromdeviceright='20' fromdeviceleft='1'", {1312, 6}, {1458.5, 6}},
    };
    for (const auto& [attributes, inLayer, alone] : cases) {
        buildLayer(dot("a", attributes));
        EXPECT_EQ(object("a")->position(), inLayer) << attributes;
        EXPECT_EQ(newObjectFromXML(xml(dot("a", attributes)), kFolder).object->position(), alone) << attributes;
    }

    // Leaving `visible` out shows the item, but the word "true" hides it just as "0" does.
    buildLayer(dot("plain") + dot("zero", "visible='0'") + dot("word", "visible='true'") +
               dot("turned", "left='100' top='200' anchorx='0' anchory='1' xscale='2' yscale='3' blend='add'"));
    EXPECT_TRUE(object("plain")->isVisible);
    EXPECT_FALSE(object("zero")->isVisible);
    EXPECT_FALSE(object("word")->isVisible);
    // The 40 by 30 picture becomes 80 by 90 when scaled. Its anchor is the bottom left corner, so
    // its top lies 90 above 200, and the layer's own offset of 146.5 and -105 is added: the corner
    // comes to 246.5 and 5.
    EXPECT_EQ(object("turned")->contentBounds(), Rect::at({146.5 + 100, -105 + 200 - 90}, {80, 90}));
    EXPECT_EQ(object("turned")->blendMode, BlendMode::add);
}

TEST_F(SceneLayerTest, LeavesItemsOutByLanguage) {
    gConfig->setLanguage("pt");
    // The language list is split at commas and blanks are not trimmed. In "es, pt" the second
    // entry does not match "pt", so b stays, while a is left out. Of the two include lists only
    // d's names the current language.
    buildLayer(dot("a", "excludeinlanguages='es,pt'") + dot("b", "excludeinlanguages='es, pt'") +
               dot("c", "includeinlanguages='ru'") + dot("d", "includeinlanguages='ru,pt'"));
    ASSERT_EQ(layer->items().size(), 2u);
    EXPECT_TRUE(item("b") && item("d"));
}

TEST_F(SceneLayerTest, AGroupGivesItsChildrenItsFolderAndKeepsItsOwnBounds) {
    buildLayer(
        R"(<item type="group" id="g" left="0" top="0" width="400" height="300" anchorx="0" path="resource/particles/">
        <item type="image" id="g" left="0" top="0">star.png</item>
        <item type="image" left="0" top="0" iscommonresource="1">okbutton.png</item>
        <item type="image" left="0" top="0" iscommonresource="1" path="books/fixture/">dot.png</item></item>)");
    // The group and its first child share the id "g", and the lookup must return the group.
    const auto container = layer->item<group>("g");
    ASSERT_EQ(container->pChildren.size(), 3u);
    for (const auto& child : container->pChildren) EXPECT_TRUE(child.as<image>()->pMainImage);
    EXPECT_EQ(timesLogged("[WARNING]"), 2);
    // The bounds follow the declared 400 by 300, not the children. The vertical anchor is the
    // centre, so the top is 0 - 150, and the layer offset of -105 makes it -255.
    EXPECT_EQ(object("g")->contentBounds(), Rect::at({146.5, -255}, {400, 300}));
}

TEST_F(SceneLayerTest, SkipsWhatCannotBeBuilt) {
    const auto onStage = stage()->children().size();
    buildLayer("<item type='teapot'/><item type='game' gamemodule='no.such'/><item type='button' id='sizeless'/>" +
               game("broken", "build='throw'") + game("empty", "build='nothing'") + dot("good"));
    // Each faulty element is reported on its own and the rest of the layer is still built. A game
    // that builds nothing is no fault: it stays an item but is not on stage.
    for (const char* culprit : {"teapot", "no.such", "sizeless", "broken"})
        faults.expect(Fault::Kind::badContent, culprit);
    EXPECT_EQ(layer->getDisplayGroup()->children().size(), 1u);
    EXPECT_FALSE(object("empty")->isShown());
    EXPECT_THROW(layer->item("broken"), XmlError);
    EXPECT_THROW(layer->item<elasticbutton>("good"), XmlError);

    layer.reset();
    // "broken" threw while building and cannot be looked up as an item, yet its destroy still runs
    // so that nothing half built stays behind. The stage count taken at the start confirms this.
    EXPECT_THAT(takeJournal(), ElementsAre("destroy broken", "destroy empty"));
    EXPECT_EQ(stage()->children().size(), onStage);

    // A file that yields no layer gives an empty group and leaves the layer unbuilt. Nothing is
    // thrown, so callers must ask `isBuilt`.
    for (const char* file : {"no/such.xml", "books/fixture/scenes.xml"}) {
        EXPECT_TRUE(layer.emplace().buildFromFile(file, kFolder)->children().empty());
        EXPECT_FALSE(layer->isBuilt());
        faults.expect(Fault::Kind::missingFile, file);
    }
    EXPECT_EQ(timesLogged("Error: Login XML file doesn't exist"), 2);
}

TEST_F(SceneLayerTest, DestroysEachItemOnceWhicheverWayItGoes) {
    const auto parent = newGroup();
    const XmlNode element = xml("<layer>" + game("a") + game("b") + game("c") + "</layer>");
    EXPECT_EQ(layer.emplace().buildNested(element, parent, kFolder)->position(), Point{});
    // The second call finds no item and must do nothing. Building again first destroys what
    // remains, last built first, which gives b, then c and a. The old group goes too, so the
    // parent keeps one child.
    layer->destroyItemById("b");
    layer->destroyItemById("b");
    layer->buildNested(element, parent, kFolder);
    EXPECT_THAT(takeJournal(), ElementsAre("destroy b", "destroy c", "destroy a"));
    EXPECT_EQ(parent->children().size(), 1u);

    // Taking the parent off the stage ends the layer's live state. Resetting it afterwards must
    // not destroy the items a second time.
    parent->removeSelf();
    EXPECT_THAT(scenelayer::live(), testing::IsEmpty());
    layer.reset();
    EXPECT_THAT(takeJournal(), ElementsAre("destroy c", "destroy b", "destroy a"));
}

TEST_F(SceneLayerTest, ClonesAnItemUnderANewId) {
    buildLayer(dot("a", "left='10' top='20'"));
    // Only x is given, so y is copied from the original's 20. The original stays at 10.
    EXPECT_EQ(layer->clone("a", "b", 70)->pDisplayGroup->position(), (Point{70, 20}));
    EXPECT_EQ(object("b")->parent(), layer->getDisplayGroup());
    EXPECT_EQ(object("a")->x, 10);
}

TEST_F(SceneLayerTest, AnItemBuiltAloneLivesAsLongAsItsObjectAndTakesItsChildrenWithIt) {
    destroyItem(newObjectFromXML(xml("<item type='group'>" + game("child") + "</item>"), kFolder).item);
    EXPECT_THAT(takeJournal(), ElementsAre("destroy child"));

    const auto parent = newGroup();
    // The weak pointer does not keep the text alive. That it outlives the first step shows that
    // its display object holds it, and once the parent is removed it is gone after the next step.
    const std::weak_ptr text = newPlacedItem<simpletext>(parent, xml("<style left='3' top='4'/>")).shared();
    step();
    ASSERT_FALSE(text.expired());
    EXPECT_EQ(parent->children().at(0)->position(), (Point{3, 4}));
    parent->removeSelf();
    step();
    EXPECT_TRUE(text.expired());
}

TEST_F(SceneLayerTest, ASkeletonBuiltAloneIdlesUntilTheSceneChanges) {
    const auto zebra = newObjectFromXML(xml("<character type='spineobject' skeletonfile='zebra.json'/>"),
                                        "resource/album/tradingcards/animals/")
                           .object.as<Skeleton>();
    EXPECT_EQ(zebra->getCurrentAnimation(), "idle");
    // No layer owns this skeleton, so the scene change itself must remove it.
    gBookManager->gotoScene("game");
    EXPECT_TRUE(zebra->isRemoved());
}

}  // namespace
}  // namespace frostfin
