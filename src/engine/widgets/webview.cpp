/*
 * Stands in for a browser by keeping count of addresses. init() paints the notice, loadFile()
 * reads a page and hands its address to request(), and openFrames() then does the same for the
 * iframes in the page's text. So the page and its frames pass through one place, where the address
 * is noted and put to the filter.
 */
#include "engine/widgets/webview.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/widgets/kit.h"

namespace frostfin {
namespace {

constexpr double kNoticeSize = 34, kNoticeWidth = 700;
constexpr Color kPanel{0.08, 0.08, 0.1};

/// What a page's attribute holds once its character references are read.
std::string attributeValue(std::string_view text) {
    std::string value;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '&') {
            value += text[at];
            continue;
        }
        const auto end = text.find(';', at);
        // Without a semicolon the name stays empty, matches nothing known, and the ampersand is
        // kept as text.
        const std::string_view name = end == std::string_view::npos ? "" : text.substr(at + 1, end - at - 1);
        const std::pair<std::string_view, char> known[] = {{"amp", '&'}, {"quot", '"'}, {"apos", '\''},
                                                           {"lt", '<'},  {"gt", '>'},   {"#39", '\''}};
        const auto found = std::ranges::find(known, name, &std::pair<std::string_view, char>::first);
        if (found == std::end(known)) {
            // Only the ampersand is copied here; the loop then copies the rest, so an unknown
            // "&x;" comes out whole.
            value += '&';
            continue;
        }
        value += found->second;
        // The loop's own step then passes the semicolon: in "a&amp;b" the end is 5 and reading
        // resumes at 6, giving "a&b". What was decoded is not read again, so "&amp;lt;" gives
        // "&lt;".
        at = end;
    }
    return value;
}

}  // namespace

void WebView::init() {
    swallowInput();
    newRect(self<Group>(), Rect::around({}, pSize), kPanel);
    newText(self<Group>(), {.text = "Videos do not play on this computer.",
                            .width = std::min(kNoticeWidth, pSize.width),
                            .fontSize = kNoticeSize,
                            .align = Align::center,
                            .color = kit::kCream});
}

bool WebView::loadFile(const std::string& file, Directory directory) {
    const auto url = fileUrl(file, directory);
    const auto page = files().read(file, directory);
    // Leaves before request(), so a missing file shows in neither list. True says that the file
    // was read, even if the filter then refuses it.
    if (!url || !page) return false;
    request(*url);
    if (!pOpened.empty() && pOpened.back() == *url) openFrames(*page);
    return true;
}

void WebView::request(const std::string& url) {
    if (pIsRemoved) return;
    // Noted before the filter is asked, so a refused address still counts as requested.
    pRequested.push_back(url);
    if (!pFilter || pFilter(url)) pOpened.push_back(url);
}

// A real view would fetch each frame of the page, and ask for its address first.
void WebView::openFrames(const std::string& page) {
    for (std::size_t at = page.find("<iframe"); at != std::string::npos; at = page.find("<iframe", at + 1)) {
        const auto end = page.find('>', at);
        const std::string_view tag = std::string_view(page).substr(at, end - at);
        // The leading space keeps "data-src" from matching. In <iframe src="a.html"> the source is
        // 7, the value begins 6 further on at 13, and the closing quote is at 19.
        const auto source = tag.find(" src=\"");
        if (source == std::string_view::npos) continue;
        const auto begin = source + 6, close = tag.find('"', begin);
        if (close != std::string_view::npos) request(attributeValue(tag.substr(begin, close - begin)));
    }
}

std::optional<std::string> fileUrl(const std::string& file, Directory directory) {
    const auto path = files().pathFor(file, directory);
    if (!path) return {};
    return "file://" + std::filesystem::absolute(*path).lexically_normal().string();
}

}  // namespace frostfin
