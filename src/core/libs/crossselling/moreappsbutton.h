// The world map's button for the maker's other apps: a frame that shows their icons one after another and opens the
// more-apps popup. Only the store editions with cross-promotion have one; it stays hidden until an icon has come.
#pragma once

#include <memory>

#include "core/libs/xmlparser.h"
#include "engine/data/network.h"
#include "engine/display/image.h"

namespace frostfin {

inline constexpr char kMoreAppsPopup[] = "core.libs.crossselling.moreappspopup";
inline constexpr Millis kIconShownFor = 2000ms;

class moreappsbutton : public Owner {
public:
    /// Absent, with nothing built, in the pre-installed edition and without cross-promotion. Without a place it
    /// stands 80 units in from the lower-left corner of what is seen, with `parent` placed like the content area.
    static std::unique_ptr<moreappsbutton> create(const Ref<Group>& parent, std::optional<double> x = {},
                                                  std::optional<double> y = {});
    explicit moreappsbutton(const Ref<Group>& parent, std::optional<double> x, std::optional<double> y);
    ~moreappsbutton() override { destroy(); }

    /// Cancels what is pending and removes the button, which leaves the group empty. Harmless twice.
    void destroy();
    void hide() { setVisible(false); }
    void unHide() { setVisible(true); }
    void doAction();

    Ref<Group> pDisplayGroup;
    std::vector<XmlNode> pBannersXML;  // the listed apps that can be shown, in their order
    std::size_t pBannerIndex = 0;      // of the app whose icon comes next
    Ref<Image> pIcon;
    Handle pTimer, pNetworkHandle;

private:
    void setVisible(bool isVisible) {
        if (pDisplayGroup) pDisplayGroup->isVisible = isVisible;
    }
    void onGetMoreAppsButton(const Reply& reply);
    void loadNextMoreApp();
    void onMoreAppLoaded(const std::string& file, bool isLoaded);
};

}  // namespace frostfin
