/*
 * Builds a scene's pages from XML and moves a current index through them, giving back the distance
 * between the left bounds of the old and the new page. Turning a page sends no event: the enter
 * and leave events are dispatched separately, to the page's group, where its actions are bound.
 */
#include "core/booksystem/pagesmanager.h"

namespace frostfin {

void pagesmanager::build(const std::optional<XmlNode>& element, actionsmanager& actions) {
    if (!element) return;
    for (const XmlNode& page : element->children("page"))
        pPages.push_back(createPage(page, int(pPages.size()) + 1, actions));
}

BookPage pagesmanager::createPage(const XmlNode& element, int number, actionsmanager& actions) {
    const BookPage page{number, element.number("bound1").value_or(0), element.number("bound2").value_or(0), newGroup(),
                        element.attribute("id").value_or("")};
    actions.addActions({page.pId, page.pDisplayGroup}, element);
    return page;
}

void pagesmanager::destroy() {
    // The list is emptied before the groups go, so currentPage already gives null while they are
    // removed.
    for (const BookPage& page : std::exchange(pPages, {})) page.pDisplayGroup->removeSelf();
    pCurrentPage = 0;
}

const BookPage* pagesmanager::getPageById(const std::string& id) const {
    const auto found = std::ranges::find(pPages, id, &BookPage::pId);
    // The pointer leads into pPages and is good only until build or destroy changes the list.
    return found == pPages.end() ? nullptr : &*found;
}

pagesmanager::Bounds pagesmanager::getCurrentBounds() const {
    const BookPage* page = currentPage();
    return page ? Bounds{page->leftbound, page->rightbound} : Bounds{};
}

double pagesmanager::turnTo(std::size_t index) {
    if (index >= pPages.size()) return 0;
    // exchange sets the new page and hands back the old index. From a left bound of 0 to one of
    // 1024 the result is 1024, and on the way back -1024.
    return pPages[index].leftbound - pPages[std::exchange(pCurrentPage, index)].leftbound;
}

void pagesmanager::dispatchEnterEvent(const BookPage& page) {
    page.pDisplayGroup->dispatchEvent(PageEvent("enterPage", page));
}

void pagesmanager::dispatchLeaveEvent(const BookPage& page) {
    page.pDisplayGroup->dispatchEvent(PageEvent("leavePage", page));
}

}  // namespace frostfin
