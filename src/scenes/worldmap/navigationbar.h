// The buttons along the bottom of the world map: the magnifier, which zooms out again, and the album.
#pragma once

#include "core/booksystem/scenelayer.h"

namespace frostfin {

class NavigationBar {
public:
    /// It starts hidden below the screen.
    NavigationBar(const Ref<Group>& parent, Owner::Callback onMagnifier, Owner::Callback onAlbum);

    void showNavigationBar();
    void hideNavigationBar();
    void showMagnifier() { fadeMagnifier(true); }
    void hideMagnifier() { fadeMagnifier(false); }

private:
    void fadeMagnifier(bool shown);

    scenelayer pSceneLayer;
    Ref<Group> pGroup, pMagnifier;
    double pOriginalPos = 0;
    double pDrop = 0;  // from where it is shown to just below the screen
    bool pIsMagnifierShown = false;
};

}  // namespace frostfin
