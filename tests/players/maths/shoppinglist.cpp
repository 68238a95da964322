// The shopping list: the child reads each line of the note, its number and the pictures beside it, finds that thing
// on the shelves, and drags that many into the basket. Something that is not on the list comes back.
#include "core/booksystem/sceneitems/games/maths/fromlisttoonecontainer.h"
#include "drive/catalogue.h"
#include "engine/display/text.h"

namespace frostfin {
namespace {

using maths::fromlisttoonecontainer;

struct Line {
    int count = 0;
    std::string picture;  // the file of what it asks for
    double y = 0;
};

std::string stem(const std::string& file) {
    return file.substr(file.find_last_of('/') + 1);
}

/// The lines of the note as they are written: a number, and the pictures beside it.
std::vector<Line> readList(const Ref<Group>& note) {
    std::vector<Line> lines;
    std::vector<std::pair<std::string, double>> pictures;
    const std::function<void(const Ref<DisplayObject>&)> look = [&](const Ref<DisplayObject>& object) {
        const double y = object->contentBounds().centre().y;
        if (const auto text = object.as<Text>(); text && !text->text().empty())
            lines.push_back({std::stoi(text->text()), "", y});
        if (const auto image = object.as<Image>(); image && !image->file().ends_with("check.png"))
            pictures.emplace_back(stem(image->file()), y);
        if (const auto group = object.as<Group>())
            for (const auto& child : group->children()) look(child);
    };
    look(note);
    for (Line& line : lines)
        for (const auto& [file, y] : pictures)
            if (std::abs(y - line.y) < 20) line.picture = file;
    return lines;
}

Point shelfOf(fromlisttoonecontainer& game, const std::string& picture) {
    for (const auto& area : game.pAreas)
        if (stem(area.picture.text()) == picture) return Child::centreOf(area.image);
    throw std::runtime_error("the shelves have no " + picture);
}

void play(Child& child, fromlisttoonecontainer& game) {
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a full basket ends a round");
        const std::vector<Line> lines = readList(game.pList);
        child.expect(!lines.empty(), "the note has a list");
        const Point basket = Child::centreOf(game.pDropArea);

        if (round == 1) {
            // Something the list does not ask for goes back to its shelf, and the round goes on.
            for (const auto& area : game.pAreas) {
                const std::string picture = stem(area.picture.text());
                if (std::ranges::any_of(lines, [&](const Line& line) { return line.picture == picture; })) continue;
                child.drag(Child::centreOf(area.image), basket);
                child.run(500ms);
                child.expect(game.pIteration == 1 && readList(game.pList).size() == lines.size(),
                             "an unwanted thing is sent back");
                break;
            }
        }
        for (const Line& line : lines)
            for (int i = 0; i < line.count; ++i) {
                if (round == 2 && i == 1) child.midPlay();
                child.drag(shelfOf(game, line.picture), basket);
                child.run(300ms);
            }
        child.run(500ms);
    }
}

const Autoplayer autoplayer("maths.fromlisttoonecontainer", play);

}  // namespace
}  // namespace frostfin
