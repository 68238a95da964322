// A message on a panel above everything else, which takes all touches until one of its buttons is tapped.
// It outlasts scene changes, as a device's own alert does.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

struct AlertOptions {
    std::string title, message;
    std::vector<std::string> buttons{"OK"};
};

class Alert : public Group {
public:
    explicit Alert(AlertOptions options) : pOptions(std::move(options)) {}
    void init();

    const AlertOptions& options() const { return pOptions; }
    /// In the order of their labels.
    const std::vector<Ref<Group>>& buttons() const { return pButtons; }

    /// The index of the button tapped, from 0. The alert has gone by then.
    Signal<void(int)> answered;

private:
    Ref<Group> newPanel();
    Ref<Group> newButtonRow(const Ref<Group>& parent);
    void answer(int index);

    AlertOptions pOptions;
    std::vector<Ref<Group>> pButtons;
};

inline Ref<Alert> showAlert(AlertOptions options) {
    return make<Alert>({}, std::move(options));
}

}  // namespace frostfin
