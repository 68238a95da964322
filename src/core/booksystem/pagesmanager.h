// The pages of a book scene: stretches of its layers, side by side, of which one is current.
// A page shows nothing itself; it is where "enterPage" and "leavePage" arrive.
#pragma once

#include "core/booksystem/actionsmanager.h"

namespace frostfin {

struct BookPage {
    int number = 0;  // from 1
    double leftbound = 0, rightbound = 0;
    Ref<Group> pDisplayGroup;
    std::string pId;
};

struct PageEvent : Event {
    PageEvent(std::string eventName, BookPage eventPage) : Event(std::move(eventName)), page(std::move(eventPage)) {}
    BookPage page;
};

class pagesmanager {
public:
    struct Bounds {
        double left = 0, right = 0;
    };

    void build(const std::optional<XmlNode>& element, actionsmanager& actions);
    void destroy();

    /// Null in a scene without pages.
    const BookPage* currentPage() const { return pPages.empty() ? nullptr : &pPages[pCurrentPage]; }
    const BookPage* getPageById(const std::string& id) const;
    Bounds getCurrentBounds() const;

    /// Each makes that page current and returns the distance to it: 0 when there is no further page.
    double nextPage() { return turnTo(pCurrentPage + 1); }
    double previousPage() { return pCurrentPage == 0 ? 0 : turnTo(pCurrentPage - 1); }
    double lastPage() { return pPages.empty() ? 0 : turnTo(pPages.size() - 1); }

    static void dispatchEnterEvent(const BookPage& page);
    static void dispatchLeaveEvent(const BookPage& page);

    bool isFreeMovement() const { return pFreeMovement; }
    bool pFreeMovement = false;  // the layers follow the finger instead of turning page by page

private:
    static BookPage createPage(const XmlNode& element, int number, actionsmanager& actions);
    double turnTo(std::size_t index);

    std::vector<BookPage> pPages;
    std::size_t pCurrentPage = 0;
};

}  // namespace frostfin
