/*
 * Runs a text file of commands against the app, one command a line, in a single attempt. script()
 * skips blank lines and those starting with #, and hands the rest to runLine(), which takes the
 * words in turn through Words. A word that is missing or cannot be read throws a Failure quoting
 * the line, so the script stops there.
 */
#include <fstream>
#include <sstream>

#include "core/booksystem/scenelayer.h"
#include "drive/commands.h"

namespace frostfin {
namespace {

/// The words of one line, taken in turn.
class Words {
public:
    explicit Words(const std::string& line) : pLine(line), pStream(line) {}

    template <class T = std::string>
    T next() {
        // Words end at white space. A number is converted by the stream, so "wait soon" fails
        // here.
        T value;
        if (!(pStream >> value)) throw Failure("cannot read the line \"" + pLine + '"');
        return value;
    }
    // Braces evaluate from left to right, so x is read before y. Arguments of an ordinary call
    // would have no such order.
    Point point() { return {next<double>(), next<double>()}; }
    Millis time() { return Millis(next<double>()); }

private:
    std::string pLine;
    std::istringstream pStream;
};

void printItem(const std::string& id) {
    const auto item = scenelayer::findLiveItem(id);
    if (!item || !item->pDisplayGroup) throw Failure("there is no item " + id);
    const Group& object = *item->pDisplayGroup;
    const Rect bounds = object.contentBounds();
    fmt::print("item {} visible {} alpha {:g} bounds {:g} {:g} {:g} {:g}\n", id, object.isVisible, object.alpha,
               bounds.left, bounds.top, bounds.right, bounds.bottom);
}

void runLine(Child& child, const DriveOptions& options, const std::string& line) {
    Words words(line);
    const std::string command = words.next();
    if (command == "open") return open(child, choose(listPlaces(options.resources), {words.next()}).front());
    // Takes the scene name as it is, without looking it up among the listed places as "open" does.
    if (command == "scene") return open(child, {words.next()});
    if (command == "wait") return child.run(words.time());
    if (command == "tap") return child.Hand::tap(words.point());
    if (command == "back") return child.pressKey(Key::back);
    if (command == "shot") return child.screenshot(words.next());
    if (command == "item") return printItem(words.next());
    if (command == "where")
        return fmt::print("scene {} overlay {}\n", scenes().currentName().value_or("-"),
                          scenes().overlayName().value_or("-"));
    if (command == "tilt") {
        const Point gravity = words.point();
        return child.tilt(gravity.x, gravity.y);
    }
    // Tested before any number is read, so an unknown word is reported as such. "drag 10 20 300 40
    // 500" goes from (10, 20) to (300, 40) in 500 ms.
    if (command != "drag") throw Failure("there is no command " + command);
    const Point from = words.point(), to = words.point();
    child.Hand::drag(from, to, words.time());
}

}  // namespace

bool script(const DriveOptions& options, const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw Failure("cannot read " + file.string());
    return attempt(options, file.string(), [&](Child& child) {
        // The exit request is tested before the next line is read, so commands after the app has
        // quit are not run.
        for (std::string line; !engine().isExitRequested() && std::getline(lines, line);) {
            // Counting \r as blank lets empty lines with Windows line ends be skipped too.
            const auto start = line.find_first_not_of(" \t\r");
            if (start != std::string::npos && line[start] != '#') runLine(child, options, line);
        }
        if (engine().isExitRequested()) fmt::print("the app has quit\n");
    });
}

}  // namespace frostfin
