/*
 * Declares the search display controller and its delegate. make builds it through attach, which
 * reads weak_from_this, so the object must already be owned by a shared_ptr when attach runs; that
 * is why construction goes only through make. The bar, contents controller, results source,
 * results delegate and display delegate are all weak, so owners must keep them alive elsewhere.
 * Only the results table is owned here.
 */
#pragma once

#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace platform {

class SearchDisplayController;

class SearchDisplayDelegate {
public:
    virtual ~SearchDisplayDelegate() = default;
    virtual void searchDisplayControllerWillBeginSearch(SearchDisplayController&) {}
    virtual void searchDisplayControllerDidBeginSearch(SearchDisplayController&) {}
    virtual void searchDisplayControllerWillEndSearch(SearchDisplayController&) {}
};

// Runs a search from a search bar: while active, a results table lies under the bar over the rest
// of the bar's superview; Cancel ends it.
class SearchDisplayController : public std::enable_shared_from_this<SearchDisplayController> {
public:
    static std::shared_ptr<SearchDisplayController> make(const std::shared_ptr<SearchBar>& searchBar,
                                                         const std::shared_ptr<ViewController>& contentsController);
    // Lets a subclass be made with its own type while the base still wires it. T needs a public
    // default constructor.
    template <class T>
    static std::shared_ptr<T> make(const std::shared_ptr<SearchBar>& searchBar, const std::shared_ptr<ViewController>& contents)
    {
        auto controller = std::make_shared<T>();
        controller->attach(searchBar, contents);
        return controller;
    }
    virtual ~SearchDisplayController() = default;

    // Returns null once the bar's owner has released it.
    std::shared_ptr<SearchBar> searchBar() const { return searchBar_.lock(); }
    std::shared_ptr<ViewController> searchContentsController() const { return contents_.lock(); }
    const std::shared_ptr<TableView>& searchResultsTableView() const { return results_; }
    std::weak_ptr<TableViewDataSource> searchResultsDataSource;
    std::weak_ptr<TableViewDelegate> searchResultsDelegate;
    std::weak_ptr<SearchDisplayDelegate> delegate;

    bool isActive() const { return active_; }
    virtual void setActive(bool active, bool animated);

protected:
    void attach(const std::shared_ptr<SearchBar>& searchBar, const std::shared_ptr<ViewController>& contentsController);

private:
    std::weak_ptr<SearchBar> searchBar_;
    std::weak_ptr<ViewController> contents_;
    std::shared_ptr<TableView> results_;
    bool active_ = false;
};

}  // namespace platform
