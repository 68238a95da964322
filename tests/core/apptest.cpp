/*
 * Runs an app on a simulated device and lets a test look at it from outside, through its log
 * lines, the sounds it starts and its documents. The constructor only prepares settings and the
 * log sink; nothing runs until start(), so files and settings changed before that call take
 * effect. The log sink and the scene registry outlive a test, so the destructor puts both back.
 * The bare variant first fills an empty resource folder with small generated files.
 */
#include "core/apptest.h"

#include "core/libs/scenechange.h"
#include "core/libs/tablehelper.h"
#include "engine/render/bitmap.h"
#include "support/silentmp3.h"

namespace frostfin {
namespace {

namespace fs = std::filesystem;

// Counts lines, not occurrences: a line that holds the text twice adds one.
int countMentions(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return mentions(line, text); }));
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

// `log` is declared before `pFormerSink`, so it already exists when the sink that writes to it is
// installed here.
AppTest::AppTest(const fs::path& resources, platform::PixelSize size)
    : TestDevice(resources, size),
      Hand(headless),
      settings{.seed = 1, .keepLog = true},
      pFormerSink(setLogSink([this](const std::string& line) { log.push_back(line); })) {
    settings.onFault = faults.listener();
    settings.build.developerIds[1] = headless.device.identifier = "the-test-device";
}

// The app goes first, so that what it logs while closing still lands in `log`. After that the sink
// must go, because it holds `this`.
AppTest::~AppTest() {
    stop();
    setLogSink(pFormerSink);
    for (const auto& [name, factory] : pReplacedScenes) registerScene(name, factory);
}

void AppTest::start() {
    pApp.emplace(headless.platform(), settings);
    // Sounds that start while the app is being constructed are not counted: the list is emptied
    // and the listener attached only afterwards.
    playedSounds.clear();
    owner.listen(audio().started, [this](const Sound& sound, int) { playedSounds.push_back(fileOf(sound)); });
}

// registerScene() hands back the factory it replaces. emplace() keeps the first one stored under a
// name, so blanking a name twice still restores the real scene.
void AppTest::useBlankScenes(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        pReplacedScenes.emplace(name, registerScene(name, [] { return std::make_shared<Scene>(); }));
}

void AppTest::enter(const std::string& scene, SceneOptions options, bool addToHistory) {
    gotoSceneWithHistory(scene, std::move(options), addToHistory);
    settle();
}

void AppTest::settle() {
    EXPECT_TRUE(runUntil([] { return !scenes().isChanging(); })) << "the scene change does not end";
}

std::optional<std::string> AppTest::document(const std::string& name) const {
    return headless.files.read(name, Directory::documents);
}

int AppTest::timesLogged(std::string_view text) const {
    return countMentions(log, text);
}

int AppTest::timesPlayed(std::string_view text) const {
    return countMentions(playedSounds, text);
}

BareAppTest::BareAppTest(const fs::path& fixture, platform::PixelSize size) : AppTest({}, size) {
    const fs::path resources = folder.roots().resource;
    copyFolder(BUILT_RESOURCES "/resource/fonts", resources / "resource/fonts");
    for (const char* sound : {"tap", "gamesnap", "crowd", "collectgem", "addgems", "paygems", "music/menu",
                              "music/splash", "music/arcadetheme"})
        writeSound(fmt::format("resource/common/sound/{}.mp3", sound));
    for (const char* picture : {"core/libs/wallet/walletbg", "core/libs/wallet/coinicon", "core/libs/wallet/sparkle",
                                "resource/common/backbutton", "resource/particles/dot"})
        writePicture(fmt::format("{}.png", picture), 8, 8);
    for (const char* particles : {"stars", "drag"})
        writeResource(fmt::format("resource/particles/{}.json", particles),
                      R"({"textureFileName": "dot.png", "duration": -1, "maxParticles": 5, "particleLifespan": 1})");
    if (!fixture.empty()) copyFolder(fixture, resources);
}

void BareAppTest::writeResource(const std::string& path, std::string_view bytes) const {
    folder.write("resource/" + path, bytes);
}

void BareAppTest::writePicture(const std::string& path, int width, int height) const {
    Bitmap picture(width, height);
    std::ranges::fill(picture.pixels, Pixel{255, 255, 255, 255});
    writeResource(path, encodeImage(std::move(picture), ImageFormat::png).value());
}

void BareAppTest::writeSound(const std::string& path, Millis length) const {
    writeResource(path, silentMp3(length));
}

}  // namespace frostfin
