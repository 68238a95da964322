/*
 * Reads a book's XML into a list of scenes in document order and moves through it by a position
 * counted from 1. Loading empties the list, then parseBook fills it and keeps the elements that
 * hold the book's texts. Steps to the next or previous scene end in gotoScene, which notes the new
 * scene and enters "loading" with that scene's XML. Title, collection and description are
 * translated at each call, so they follow a change of language.
 */
#include "core/booksystem/bookmanager.h"

#include <fmt/chrono.h>

#include "core/booksystem/libs/localize.h"
#include "core/booksystem/scenes/loading.h"
#include "core/booksystem/soundmanager.h"
#include "engine/engine.h"

namespace frostfin {
namespace {

std::optional<std::string> translated(const std::optional<XmlNode>& element) {
    return element ? _->getTranslationFromXML(*element) : std::nullopt;
}

}  // namespace

bool bookmanager::loadFromFile(const std::string& file, const std::string& folder, Directory directory) {
    // Both paths are set before the file is read, so they name the new book even when loading
    // fails.
    pBasePath = directory;
    pResourcesPath = folder;
    forgetScenes();

    try {
        const auto document = xmlparser::loadFile(folder + file, directory);
        if (!document) {
            logLine("[Book Manager] - Error: Book file doesn't exist: {}", file);
            return false;
        }
        parseBook(*document);
        return true;
    } catch (const XmlError& error) {
        // Drops whatever parseBook had added before it threw, so a book never stays half loaded.
        forgetScenes();
        reportFault(Fault::Kind::corruptFile, fmt::format("[Book Manager] - {}{}: {}", folder, file, error.what()));
        return false;
    }
}

void bookmanager::forgetScenes() {
    pScenes.clear();
    // The position has to go with the list: getCurrentScene would otherwise index scenes that are
    // gone, and at() would throw.
    pCurrentScene = 0;
}

// Appends to pScenes without emptying it, which loadFromFile does beforehand.
void bookmanager::parseBook(const XmlNode& document) {
    const XmlNode book = document.required("book");
    pBookXML = document;
    pId = book.attribute("id");
    pAuthor = book.child("author");
    pTitle = book.child("title");
    pDescription = book.child("description");
    pCollection = book.child("collection");
    for (const XmlNode& scene : book.children("scenes", "scene"))
        pScenes.push_back({scene.attribute("id").value_or(""), scene.attribute("type").value_or(""), scene});
}

bool bookmanager::saveBookToFile() const {
    const auto book = pBookXML.child("book");
    if (!book) return false;

    const std::string file = pResourcesPath + "scenes.xml";
    const std::string backup =
        fmt::format("{}backup_{:%Y%m%d_%Hh%Mm%Ss}.xml", pResourcesPath, fmt::localtime(std::time(nullptr)));
    if (!files().rename(file, backup)) {
        logLine("Impossible to make backup {}", backup);
        // A failed rename stops the save only if the file exists in the documents directory, since
        // writing would then replace the sole copy. If there is none, nothing can be lost and the
        // first save goes ahead.
        if (files().exists(file, Directory::documents)) return false;
    }
    return xmlparser::saveXMLToFile(*book, file);
}

bool bookmanager::gotoScene(const std::string& sceneId, bool forceNotEdition, const std::string& effect) {
    const auto found = getSceneById(sceneId);
    // An unknown id is turned away before any field changes, so the current scene stays current.
    if (!found) {
        logLine("[Book Manager] - Error: Scene not found: {}", sceneId);
        return false;
    }
    pSceneId = sceneId;
    pCurrentScene = found->position;
    pSceneType = found->XML.attribute("type");
    enterBookScene("loading", {found->XML, effect, forceNotEdition});
    return true;
}

bool bookmanager::gotoNextScene() {
    // The position from 1 is also the index from 0 of the following scene: in a book of three,
    // position 2 opens at(2), the third, and position 3 stays. Position 0 opens the first scene,
    // and a book without scenes counts as being at its end.
    if (pCurrentScene == std::ssize(pScenes)) return true;
    gSoundManager->stopMusic();
    gSoundManager->stopAmbience();
    gotoScene(pScenes.at(pCurrentScene).id, false, "slideLeft");
    return false;
}

bool bookmanager::gotoPreviousScene() {
    if (pCurrentScene <= 1) return true;
    // From position 3 this takes index 1, the second scene. Unlike the step forward, it does not
    // stop music or ambience itself.
    gotoScene(pScenes.at(pCurrentScene - 2).id, false, "slideRight");
    return false;
}

void bookmanager::startReading() {
    pCurrentScene = 0;
    pSceneType.reset();
    audio().stopAll();
}

std::optional<bookmanager::FoundScene> bookmanager::getSceneById(const std::string& sceneId) const {
    // Of several scenes with one id the first is found, and since gotoNextScene and
    // gotoPreviousScene also go by id, they land on that one too.
    const auto found = std::ranges::find(pScenes, sceneId, &SceneRecord::id);
    if (found == pScenes.end()) return {};
    return FoundScene{found->XML, static_cast<int>(found - pScenes.begin()) + 1};
}

std::vector<std::string> bookmanager::getScenesId() const {
    std::vector<std::string> ids;
    for (const SceneRecord& scene : pScenes) ids.push_back(scene.id);
    return ids;
}

std::optional<bookmanager::SceneRecord> bookmanager::getCurrentScene() const {
    if (pCurrentScene == 0) return {};
    return pScenes.at(pCurrentScene - 1);
}

std::optional<std::string> bookmanager::getCurrentSceneName() const {
    const auto scene = getCurrentScene();
    return scene ? std::optional(scene->id) : std::nullopt;
}

bool bookmanager::isCurrentSceneBrowsable() const {
    const auto scene = getCurrentScene();
    return scene && scene->XML.flag("browse");
}

std::optional<std::string> bookmanager::getAuthor() const {
    return pAuthor ? pAuthor->value() : std::nullopt;
}

std::optional<std::string> bookmanager::getTitle() const {
    return translated(pTitle);
}

std::optional<std::string> bookmanager::getCollection() const {
    return translated(pCollection);
}

std::optional<std::string> bookmanager::getDescription() const {
    return translated(pDescription);
}

}  // namespace frostfin
