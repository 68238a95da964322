// Holds the one loaded book and opens its scenes by id, through the loading scene.
// Its book id and current scene id are the keys under which games store their progress.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/libs/xmlparser.h"

namespace frostfin {

class bookmanager {
public:
    struct SceneRecord {
        std::string id, type;
        XmlNode XML;
    };
    struct FoundScene {
        XmlNode XML;
        int position = 0;  // from 1
    };

    /// False when the file cannot be read; the book then has no scenes and keeps its id. Malformed text throws.
    bool loadFromFile(const std::string& file, const std::string& folder, Directory directory = Directory::resource);
    /// Loads "books/<bookId>/scenes.xml".
    bool loadBook(const std::string& bookId) { return loadFromFile("scenes.xml", "books/" + bookId + "/"); }
    void parseBook(const XmlNode& document);
    /// Backs up the book's file in the documents directory and writes it anew. Without a backup nothing is written.
    bool saveBookToFile() const;

    /// False when the book has no such scene.
    bool gotoScene(const std::string& sceneId, bool forceNotEdition = false, const std::string& effect = {});
    /// Both return true, and stay, at that end of the book.
    bool gotoNextScene();
    bool gotoPreviousScene();
    void startReading();

    std::optional<FoundScene> getSceneById(const std::string& sceneId) const;
    std::vector<std::string> getScenesId() const;
    std::optional<SceneRecord> getCurrentScene() const;
    std::optional<std::string> getCurrentSceneName() const;
    bool isCurrentSceneBrowsable() const;

    std::optional<std::string> getAuthor() const;
    std::optional<std::string> getTitle() const;
    std::optional<std::string> getCollection() const;
    std::optional<std::string> getDescription() const;

    std::optional<std::string> pId;
    std::string pResourcesPath;
    Directory pBasePath = Directory::documents;
    std::vector<SceneRecord> pScenes;
    int pCurrentScene = 0;  // from 1; 0 before any scene
    std::optional<std::string> pSceneId, pSceneType;

private:
    void forgetScenes();

    XmlNode pBookXML;
    std::optional<XmlNode> pAuthor, pTitle, pDescription, pCollection;
};

}  // namespace frostfin
