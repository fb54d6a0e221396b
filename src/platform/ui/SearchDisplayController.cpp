/*
 * Wires a search bar to a results table. attach stores the bar and contents controller weakly,
 * makes the table, and sets the bar's callbacks with a weak pointer, so the bar never keeps the
 * controller alive. Beginning to edit turns the search on; Cancel turns it off.
 */
#include "platform/ui/SearchDisplayController.h"

#include <algorithm>

namespace platform {

std::shared_ptr<SearchDisplayController> SearchDisplayController::make(const std::shared_ptr<SearchBar>& searchBar,
                                                                       const std::shared_ptr<ViewController>& contentsController)
{
    return make<SearchDisplayController>(searchBar, contentsController);
}

void SearchDisplayController::attach(const std::shared_ptr<SearchBar>& searchBar, const std::shared_ptr<ViewController>& contentsController)
{
    searchBar_ = searchBar;
    contents_ = contentsController;
    results_ = std::make_shared<TableView>();
    results_->setBackgroundColor(Color::white());
    std::weak_ptr<SearchDisplayController> weakSelf = weak_from_this();
    searchBar->onBeginEditing = [weakSelf] {
        // Editing again while already active changes nothing.
        if (auto self = weakSelf.lock(); self && !self->isActive()) self->setActive(true, true);
    };
    searchBar->onCancel = [weakSelf] {
        if (auto self = weakSelf.lock()) self->setActive(false, true);
    };
}

void SearchDisplayController::setActive(bool active, bool)
{
    // Repeated calls do nothing, so the delegate hears each change once.
    if (active == active_) return;
    auto bar = searchBar();
    auto d = delegate.lock();
    if (active) {
        if (d) d->searchDisplayControllerWillBeginSearch(*this);
        active_ = true;
        if (bar) {
            bar->setShowsCancelButton(true);
            if (auto* host = bar->superview()) {
                Rect b = bar->frame();
                // Example: bar at y 0 and 44 high in a host 480 high gives the table y 44 and
                // height 436. A bar with no superview leaves the search active but the table not
                // shown.
                results_->setFrame({b.x(), b.maxY(), b.width(), std::max(0.f, host->bounds().height() - b.maxY())});
                host->addSubview(results_);
            }
        }
        // Expired weak sources leave whatever source and delegate the table already had.
        if (auto source = searchResultsDataSource.lock()) results_->setDataSource(source);
        if (auto rows = searchResultsDelegate.lock()) results_->setDelegate(rows);
        results_->reloadData();
        if (d) d->searchDisplayControllerDidBeginSearch(*this);
    } else {
        if (d) d->searchDisplayControllerWillEndSearch(*this);
        active_ = false;
        results_->removeFromSuperview();
        if (bar) {
            bar->setShowsCancelButton(false);
            bar->textField()->resignFirstResponder();
        }
    }
}

}  // namespace platform
