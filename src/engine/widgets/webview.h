// A web view for a page that the app writes itself. This desktop has no browser engine to put in it: the view is a
// dark panel that says so, and it keeps the addresses that it was asked to open, as a real one would report them.
#pragma once

#include <functional>

#include "engine/display/displayobject.h"

namespace frostfin {

class WebView : public Group {
public:
    /// Asked before each address is opened, the page's own frames too. False keeps the view where it is.
    using Filter = std::function<bool(const std::string& url)>;

    explicit WebView(Size size) : pSize(size) {}
    void init();

    void setFilter(Filter filter) { pFilter = std::move(filter); }
    /// Opens a local page: the address is "file://" and the file's full path. False when there is no such file.
    bool loadFile(const std::string& file, Directory directory);
    /// As though the page or the user had asked for the address. A removed view asks nobody and opens nothing.
    void request(const std::string& url);

    /// Every address asked for, and those of them that were opened, in order.
    const std::vector<std::string>& requested() const { return pRequested; }
    const std::vector<std::string>& opened() const { return pOpened; }

    std::optional<Rect> localBounds() const override { return Rect::around({}, pSize); }

private:
    void openFrames(const std::string& page);
    // The filter may belong to whoever removed the view.
    void release() override {
        pFilter = {};
        pIsRemoved = true;
    }

    Size pSize;
    Filter pFilter;
    std::vector<std::string> pRequested, pOpened;
    bool pIsRemoved = false;
};

inline Ref<WebView> newWebView(const Ref<Group>& parent, Size size) {
    return make<WebView>(parent, size);
}

/// The address of a local file as a web view opens it; absent for a name that leaves its directory.
std::optional<std::string> fileUrl(const std::string& file, Directory directory);

}  // namespace frostfin
