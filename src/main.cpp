// The app on a desktop: reads the command line, opens the window and runs the frames until it is closed.
#include <CLI/CLI.hpp>
#include <sstream>

#include "core/app.h"
#include "engine/frameloop.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/environment.h"

namespace frostfin {
namespace {

constexpr int kLongestWindowSide = 16384;

struct Options {
    platform::DesktopWindow::Options window{.title = "Frostfin Explorers"};
    platform::Files::Roots roots = platform::standardRoots("frostfin");
};

// "1280x800" is read as 1280, 'x' and 800. The text must end there: "1280x800px" leaves "px"
// unread and is refused. Testing the shorter side against 1 and the longer against the limit
// covers both sides, so "800x0" and "20000x800" fail too.
platform::PixelSize parseSize(const std::string& text) {
    platform::PixelSize size;
    char cross = 0;
    std::istringstream stream(text);
    stream >> size.width >> cross >> size.height;
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (cross != 'x' || !stream.eof() || shorter < 1 || longer > kLongestWindowSide)
        throw CLI::ValidationError("--size", text + " is not a window size such as 1280x800");
    return size;
}

// The options are bound by reference and written during the parse, so they must outlive it. An
// option that is not given leaves its default.
void declareOptions(CLI::App& command, Options& options) {
    const auto setSize = [&](const std::string& text) { options.window.size = parseSize(text); };
    command.add_option_function<std::string>("--size", setSize, "The window's size, such as 1280x800")
        ->option_text("WxH");
    command.add_flag("--fullscreen", options.window.fullscreen, "Fill the whole screen");
    command.add_option("--documents", options.roots.documents, "Where options and progress are kept")
        ->option_text("DIR");
    command.add_option("--resources", options.roots.resource, "Where the pictures, sounds and books are")
        ->option_text("DIR");
    command.footer("The mouse is a finger, the arrow keys tilt, and Escape is the back key.");
}

void run(Options options) {
    // Checked before the desktop is built, so an unusable folder gives a message and no window.
    if (const auto problem = platform::whyUnusable(options.roots))
        throw std::runtime_error(
            fmt::format("{}. Build the resources with ./run, or give --resources or --documents.", *problem));
    // Set only now, because --resources may have moved the root since the defaults were made.
    options.window.icon = options.roots.resource / "resource/icon.png";
    // Declared before the app, and so destroyed after it: the app is built on this platform.
    platform::Desktop desktop(options.window, options.roots);
    App app(desktop.platform(), {});
    runFrames(app.engine(), desktop.window());
}

}  // namespace
}  // namespace frostfin

int main(int argc, char** argv) try {
    CLI::App command("Frostfin Explorers: games about animals and the climate, for children of three to seven.");
    frostfin::Options options;
    frostfin::declareOptions(command, options);
    // Returns from main by itself after --help or a parse error, including the one that
    // parseSize() throws, so run() sees only accepted options.
    CLI11_PARSE(command, argc, argv);
    frostfin::run(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "frostfin: {}\n", error.what());
    return EXIT_FAILURE;
}
