// frostfin-drive: runs the real app on the headless platform, to play, stress, photograph and time it.
#include <CLI/CLI.hpp>

#include "drive/commands.h"
#include "engine/base/log.h"

using namespace frostfin;

namespace {

// Reads two whole numbers of at most five characters each, so neither can overflow an int:
// "1024x768" gives 1024 and 768.
platform::PixelSize readSize(const std::string& text) {
    platform::PixelSize size;
    // The count is tested first, so the sides are compared only after both were read. A
    // ValidationError is a ParseError, which main() catches first.
    if (std::sscanf(text.c_str(), "%5dx%5d", &size.width, &size.height) != 2 || size.width < 1 || size.height < 1)
        throw CLI::ValidationError("--size", "give it as WIDTHxHEIGHT");
    return size;
}

/// Stops before a run that would never save, or never show a thing.
void checkFolders(const DriveOptions& options) {
    // The temporary directory is put into this local copy only. options.documents stays empty, so
    // the command can still tell that no folder was given.
    platform::Files::Roots roots{.resource = options.resources, .documents = options.documents};
    if (roots.documents.empty()) roots.documents = std::filesystem::temp_directory_path();
    if (const auto problem = platform::whyUnusable(roots)) throw std::runtime_error(*problem);
}

// One game a line, name and module parted by a tab. It has no failing result of its own, so a
// failure can come out only as an exception.
bool list(const DriveOptions& options) {
    for (const Place& game : listGames(options.resources)) fmt::print("{}\t{}\n", game.name, game.module);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    DriveOptions options;
    // /proc/self/exe is Linux's link to the running program, so the default does not depend on the
    // directory the command was typed in.
    options.resources = std::filesystem::canonical("/proc/self/exe").parent_path() / "../build/resources";
    Names names;
    std::string path;
    int frames = 900;
    // Starts as false and is set only when a command returns, so a command that throws counts as
    // failed.
    bool allWell = false, screensOnly = false;

    CLI::App cli("Drives Frostfin Explorers without a display. A game's NAME is <book>/<scene id>.");
    // fallthrough() lets the shared options follow the subcommand, as in "play --seed 7".
    // Subcommands inherit the setting when they are created, so it must come before the first of
    // them.
    cli.require_subcommand(1)->fallthrough();
    cli.add_option("--language", options.language, "The device's language");
    cli.add_option_function<std::string>(
        "--size", [&](const auto& text) { options.size = readSize(text); }, "The screen, WxH");
    cli.add_option("--seed", options.seed, "The seed of the random source");
    cli.add_option("--documents", options.documents, "Where saves are kept; by default a fresh temporary folder");
    cli.add_option("--resources", options.resources, "The resource directory");
    cli.add_flag("--real-network", options.realNetwork, "Let requests go out to the network");

    // The callback outlives this call, so it keeps its own copy of run, but refers to allWell and
    // options, which parsing has yet to fill.
    const auto command = [&](const char* name, const char* purpose, std::function<bool()> run) {
        return cli.add_subcommand(name, purpose)->callback([&allWell, &options, run] {
            checkFolders(options);
            allWell = run();
        });
    };
    command("list", "Print each game's NAME and its module key or scene", [&] { return list(options); });
    command("play", "Let each game's autoplayer play it", [&] {
        return play(options, names);
    })->add_option("NAME", names);
    command("journey", "Play from the first launch to the final card", [&] { return journey(options); });
    // names, path and frames can serve several commands because exactly one subcommand is accepted
    // in a run.
    auto* random = command("monkey", "Touch and tilt at random", [&] { return monkey(options, names, frames); });
    random->add_option("NAME", names);
    random->add_option("--frames", frames, "Frames for each game or screen");
    command("script", "Run a file of commands", [&] { return script(options, path); })
        ->add_option("FILE", path)
        ->required();
    auto* photograph = command("gallery", "Photograph every screen and game, or those named",
                               [&] { return gallery(options, path, names); });
    photograph->add_option("DIR", path)->required();
    photograph->add_option("NAME", names);
    auto* layOut = command("layout", "Check that what a child touches or watches is seen whole and clear of the bars",
                           [&] { return layout(options, names, screensOnly); });
    layOut->add_option("NAME", names);
    layOut->add_flag("--screens", screensOnly, "Only the screens outside the books");
    command("bench", "Time each game and screen", [&] { return bench(options, names); })->add_option("NAME", names);

    setLogSink({});
    try {
        // The chosen command runs inside parse(), so whatever the whole run throws arrives at the
        // handlers below.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help comes this way too and exits with 0. ParseError is itself a
        // std::exception, so this handler has to stand first.
        return cli.exit(error);
    } catch (const std::exception& error) {
        fmt::print("FAIL {}\n", error.what());
    }
    return allWell ? 0 : 1;
}
