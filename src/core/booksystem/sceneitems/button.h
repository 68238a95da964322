// A push button of a fixed size with a translated label. What a press does comes from its actions.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "engine/widgets/button.h"

namespace frostfin {

class button : public sceneitemabstract {
public:
    button() { pType = "button"; }

    /// Throws without @width and @height.
    Ref<Group> build(const ItemSource& source) override;

    void setEnabled(bool enabled);
    void setLabel(const std::string& text) { pMainObj->setLabel(text); }

    Ref<Button> pMainObj;
    bool pEnabled = true;
};

}  // namespace frostfin
