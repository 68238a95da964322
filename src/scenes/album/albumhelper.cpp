/*
 * Builds trading cards from an XML catalogue and tells what kind each is and whether the player
 * sees it face up. createCard makes the card's group and frame, then pairs the group with the
 * scale in a Face, through which the helpers place the pictures, animal and texts. Those are added
 * from the bottom up, so the order of the calls decides what covers what. The catalogue's document
 * is loaded on first use and kept in the app state, where the other functions find it.
 */
#include "scenes/album/albumhelper.h"

#include "core/booksystem/libs/localize.h"
#include "core/config.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/elasticbutton.h"
#include "core/libs/spineobject.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/data/utf8.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/particles/emitter.h"

namespace frostfin::albumhelper {
namespace {

const std::string kFolder = "resource/album/tradingcards/";
// The middle of the front picture as seen from the card's origin. Passing -kFront as an offset
// cancels it, which centres the frame and the question mark on the origin.
constexpr Point kFront{-3, -5};
// One channel for the animals' sounds, so that a new one can stop the one before.
constexpr int kAnimalChannel = 10;
constexpr double kLargestStillScale = 0.5;

struct Catalogue {
    std::optional<XmlNode> document;
};

std::string translated(const XmlNode& element, std::string_view tag) {
    return _->getTranslationFromXML(element.required(tag)).value_or("");
}

/// Lays out a card's face. Places and sizes are given for scale 1, from the middle of the front picture.
struct Face {
    Ref<Group> card;
    double scale;

    // The offset is added before scaling, so the layout keeps its proportions: {0, 90} at scale
    // 0.5 gives {-1.5, 42.5}.
    Point at(Point offset) const { return (kFront + offset) * scale; }

    Ref<Image> picture(const std::string& file, Size size, Point offset) const {
        return newAutoSizedImage(card, kFolder + file, Size{size.width * scale, size.height * scale}, at(offset));
    }

    Ref<Text> text(TextOptions options, Point offset, Point anchor) const {
        options.width *= scale;
        options.fontSize *= scale;
        const Ref<Text> made = newText(card, std::move(options));
        made->setPosition(at(offset));
        made->setAnchor(anchor.x, anchor.y);
        return made;
    }

    /// Kept on one line, and shrunk where a language needs more than `room`: below it lies the picture.
    void line(TextOptions options, double room, Point offset, Point anchor) const {
        // The width is measured on text already set in the scaled font, so the room is scaled as
        // well. At scale 0.5 a room of 255 becomes 127.5: a text 170 wide shrinks to 0.75, while
        // one 100 wide keeps scale 1.
        const Ref<Text> made = text(std::move(options), offset, anchor);
        made->setScale(std::min(1.0, room * scale / made->width()));
    }
};

void addAnimal(const Face& face, const XmlNode& card) {
    const auto animal = newSpineObject(
        face.card,
        {.skeletonFile = kFolder + "animals/" + card.requiredAttribute("id") + ".json", .position = face.at({0, 90})});
    // Without a skeleton the card is still drawn, only with no animal on it.
    if (!animal) return;
    animal->setScale(face.scale * card.number("scale").value_or(1));
    // At exactly 0.5 the animal still stands still; only larger cards run the idle loop.
    if (face.scale > kLargestStillScale) animal->setAnimation(0, "idle", true);
}

void addAnimalSound(const Face& face, const XmlNode& card, const Ref<Image>& front) {
    const std::string file = kFolder + "animals/" + card.requiredAttribute("id") + ".mp3";
    // Only a card at exactly full size has the sound, and only if the animal has a recording.
    if (face.scale != 1 || !files().exists(file)) return;
    const auto play = [sound = loadSound(file)] {
        // Stopping the channel first lets a second tap start the sound afresh instead of layering
        // it.
        audio().stop(kAnimalChannel);
        audio().play(sound, {.channel = kAnimalChannel});
    };
    newElasticButton(face.card, kFolder + "soundbutton.png", Size{98, 97}, play)->setPosition(face.at({120, 105}));
    front->onTap([play](const Tap&) { return play(), false; });
}

void addTexts(const Face& face, const XmlNode& card) {
    const XmlNode headings = getXMLCards().required("tradingcards").required("translations");
    constexpr double kNameRoom = 255;  // up to the habitat's badge
    const auto inBlack = [](std::string words, const char* font, double size, double width = 0) {
        return TextOptions{.text = std::move(words), .width = width, .font = font, .fontSize = size, .color = kBlack};
    };
    face.line(inBlack(translated(card, "animalname"), "VAGRounded-Black", 45), kNameRoom, {-150, -205}, {0, 0.5});
    // Heading and description wrap at 310 and hang from their top left corner, so longer
    // translations grow downwards.
    face.text(inBlack(translated(headings, "didyouknow"), "VAGRounded-Bold", 24, 310), {-150, 120}, {0, 0});
    face.text(inBlack(translated(card, "description"), "VAGRounded-Thin", 24, 310), {-150, 160}, {0, 0});

    const std::string kind = utf8::upper(translated(card, "feeding") + " · " + translated(card, "taxonomy"));
    face.line({.text = kind, .font = "VAGRounded-Bold", .fontSize = 24}, 360, {0, -266}, {0.5, 0.5});
}

// The habitat covers the front picture, the animal stands on the habitat, and badge and texts come
// last. The front picture is handed on because it plays the animal's sound when tapped, like the
// button.
void addFront(const Face& face, const XmlNode& card) {
    const std::string habitat = card.requiredAttribute("habitat");
    const Ref<Image> front = face.picture(card.requiredAttribute("cardbg") + ".png", {387, 596}, {});
    face.picture(habitat + ".jpg", {357, 292}, {0, -43});
    addAnimal(face, card);
    face.picture(habitat + "icon.png", {98, 97}, {120, -190});
    addAnimalSound(face, card, front);
    addTexts(face, card);
}

}  // namespace

void init() {
    appState<Catalogue>().document = xmlparser::loadFile("resource/album/cards.xml");
}

XmlNode getXMLCards() {
    // As long as the document is empty, each call tries to load it again; callers get an empty
    // node meanwhile.
    if (!appState<Catalogue>().document) init();
    return appState<Catalogue>().document.value_or(XmlNode());
}

std::vector<XmlNode> catalogue() {
    return getXMLCards().children("tradingcards", "card");
}

// The attributes decide: bookid with gameid is a game's card, bookid alone a diamond. Without
// bookid, position decides: the catalogue's last card is the final one and the rest are extras, so
// another such card appended to the XML would turn the present final card into an extra.
CardKind kindOf(const XmlNode& card) {
    if (card.attribute("bookid")) return card.attribute("gameid") ? CardKind::game : CardKind::diamond;
    return card == catalogue().back() ? CardKind::final : CardKind::extra;
}

bool isFaceUp(const XmlNode& card) {
    return gUsersManager->userHasCard(card.requiredAttribute("id")) ||
           (kindOf(card) == CardKind::extra && !gConfig->isOEM());
}

Ref<tradingcard> getCardById(const Ref<Group>& parent, const std::string& id, CardOptions options) {
    for (const XmlNode& card : catalogue())
        if (card.attribute("id") == id) return createCard(parent, card, options);
    return {};
}

Ref<tradingcard> createCard(const Ref<Group>& parent, const XmlNode& card, CardOptions options) {
    const Ref<tradingcard> made = make<tradingcard>(parent);
    const Face face{made, options.scale};
    made->pType = card.attribute("type");
    // The type is the prefix of the frame's file: "golden" gives goldencardbg.png, and no type
    // gives cardbg.png.
    face.picture(made->pType.value_or("") + "cardbg.png", {469, 684}, -kFront);
    // Under the face, the glitter shows on the frame and never over the name or the fact.
    if (made->pType) made->pEmitter = newEmitter(made, kFolder + "goldsparkle.json");
    if (made->pEmitter) made->pEmitter->setScale(options.scale);
    if (!options.back)
        addFront(face, card);
    else if (options.mark)
        face.picture("interrogation.png", {225, 427}, -kFront);
    return made;
}

}  // namespace frostfin::albumhelper
