#include "core/booksystem/sceneitems/games/perception/isthisorthat.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/tablehelper.h"

namespace frostfin::perception {
namespace {

const ItemRegistration<isthisorthat> registration("perception.isthisorthat");

const std::string kObjectsFolder = "books/common/objects/";
// A tap is judged as the pressed button springs back; a round dealt meanwhile drops it.
constexpr Millis kVerdictAfter = 300ms, kWrongPause = 200ms;

}  // namespace

Ref<Group> isthisorthat::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode& objects = pItemXML.required("objects");
    pObjectPlace = objects.position();
    pObjectsXML = unsortTable(requiredList("objects", "object"));
    pButtonsXML = requiredList("buttons", "button");
    for (const XmlNode& button : pButtonsXML) button.requiredAttribute("group");
    pOptions = std::make_unique<OptionRow>(
        *this, OptionRow::Rules{.verdictAfter = kVerdictAfter,
                                .onRight = [this](std::size_t) { goodAnswer(); },
                                .onWrong = [this](std::size_t) { badAnswer(reopenInput(), kWrongPause); }});
    return pDisplayGroup;
}

void isthisorthat::nextIteration() {
    beforeNextIteration();
    if (pObject) pObject->removeSelf();
    const XmlNode& object = pObjectsXML[pIndex++ % pObjectsXML.size()];
    const std::string group = object.requiredAttribute("group");
    pObject = newImageFromXML(object, kObjectsFolder, pGameGroup);
    if (!pObject) throw XmlError(fmt::format("{} shows no object", pGameModule));
    pObject->setPosition(pObjectPlace);
    popIn(*this, pObject);

    // The buttons look the same in every round, but each round deals its own, so that a late tap cannot count in it.
    pButtons.clear();
    std::vector<OptionRow::Option> options;
    for (const XmlNode& element : pButtonsXML) {
        const Button button{newPicture(element), element.requiredAttribute("group")};
        pButtons.push_back(button);
        options.push_back({button.face, button.pGroup == group});
    }
    pOptions->deal(std::move(options));
}

}  // namespace frostfin::perception
