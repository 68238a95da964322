// The fixture of the app's tests: a whole App on the headless platform, with a Hand's gestures (step, run, tap ...).
// Change `settings`, `headless.device` or the files, then call start(). Any fault fails the test unless it is taken.
#pragma once

#include "core/app.h"
#include "core/globals.h"
#include "engine/enginetest.h"
#include "engine/scene/scene.h"

namespace frostfin {

class AppTest : public testing::Test, public TestDevice, public Hand {
protected:
    static constexpr platform::PixelSize kTablet{1280, 800};  // a content unit is a pixel

    /// On the built resources. The app starts in no scene, unless the test clears the device's identifier.
    explicit AppTest(platform::PixelSize size = kTablet) : AppTest(BUILT_RESOURCES, size) {}
    AppTest(const std::filesystem::path& resources, platform::PixelSize size);
    ~AppTest() override;

    /// Ends the app that is running, if any, and starts one on the same documents.
    void start();
    void stop() { pApp.reset(); }

    /// For this test, these names lead to scenes that do nothing.
    void useBlankScenes(const std::vector<std::string>& names);
    /// Goes to the scene and steps until it is shown.
    void enter(const std::string& scene, SceneOptions options = {}, bool addToHistory = true);
    /// Steps until no scene change is under way.
    void settle();

    /// A file in the documents directory.
    std::optional<std::string> document(const std::string& name) const;
    /// How many log lines hold the text.
    int timesLogged(std::string_view text) const;
    /// How many of the sounds started since start() have the text in their path.
    int timesPlayed(std::string_view text) const;

    App::Settings settings;
    FaultCheck faults;
    std::vector<std::string> log, playedSounds;

private:
    LogSink pFormerSink;
    std::map<std::string, SceneFactory> pReplacedScenes;
    std::optional<App> pApp;

protected:
    Owner owner;  // for the test's own timers and listeners
};

/// On resources of the test's own: the built fonts, stand-ins for what the core loads, and whatever the test adds.
class BareAppTest : public AppTest {
protected:
    /// `fixture` is a folder whose files are copied into the resources.
    explicit BareAppTest(const std::filesystem::path& fixture = {}, platform::PixelSize size = kTablet);

    // Paths are those in the resource directory.
    void writeResource(const std::string& path, std::string_view bytes) const;
    /// A white PNG.
    void writePicture(const std::string& path, int width = 100, int height = 100) const;
    /// A silent MP3.
    void writeSound(const std::string& path, Millis length = 500ms) const;
};

}  // namespace frostfin
