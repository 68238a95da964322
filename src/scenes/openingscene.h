// What the screens on the way to the world map have in common: they speak the user's language, show neither
// back button nor coin bar, and discard the screen before them.
#pragma once

#include "core/booksystem/libs/localize.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin {

class OpeningScene : public Scene {
public:
    void create() final {
        _->setLanguage(gConfig->getLanguage());
        gBackButton->pDisplayGroup->isVisible = false;
        gWallet->hide();
        build();
    }

    void show(Phase phase) final {
        if (phase == Phase::will)
            scenes().removeHidden();
        else
            begin();
    }

protected:
    static constexpr char kFolder[] = "resource/splash/";

    virtual void build() = 0;
    /// The screen has faded in.
    virtual void begin() = 0;
};

}  // namespace frostfin
