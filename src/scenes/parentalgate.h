// A panel that keeps children from a link: it writes four digits out as words, and only a reader can type them.
#pragma once

#include <array>

#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/scenelayer.h"

namespace frostfin {

class parentalgate : Owner {
public:
    /// A hidden gate in a group that has canvas coordinates. Null when its layer file cannot be read.
    static std::unique_ptr<parentalgate> makeIn(const Ref<Group>& parent);
    parentalgate(const XmlNode& scene, const Ref<Group>& parent);

    /// The action runs on the last right digit.
    void show(Callback action);
    void hide();

private:
    static constexpr std::size_t kLength = 4;

    void reset();
    void onTapButton(int digit);
    void paintSlots(Color color);

    scenelayer pSceneLayer;
    Ref<Group> pDisplayGroup;
    Ref<simpletext> pTextNumbers;
    std::array<Ref<simpletext>, kLength> pNumbers;
    std::vector<std::string> pStringNumbers;
    std::array<int, kLength> pSolution{};
    std::size_t pCurrentNumber = 0;
    bool pActive = false;
    Handle pTimer;
    Callback pListener;
};

}  // namespace frostfin
