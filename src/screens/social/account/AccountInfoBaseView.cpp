/*
 * Switches a page between its waiting view, its error view and its content. Each status view
 * covers the page's bounds and is added on top of whatever the page already shows.
 */
#include "screens/social/account/AccountInfoBaseView.h"

#include "BaseFunction/BaseView/waiting/WaitingView.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"

void AccountInfoBaseView::switchLoading()
{
    _waitingView = WaitingView::initWithFrame(bounds());
    addSubview(_waitingView);
}

void AccountInfoBaseView::switchError()
{
    _errorView = std::make_shared<platform::View>(bounds());
    // The connection message sits at y 81 across the page's full width.
    _errorView->addSubview(SocialStyle::pageMessage(bounds().size.width, SocialStyle::text("cantConnectServer")));
    addSubview(_errorView);
}

void AccountInfoBaseView::clearStatus()
{
    // Both views are detached before the pointers are dropped, so clearStatus can be called in any
    // state, including when neither view exists.
    if (_waitingView) _waitingView->removeFromSuperview();
    if (_errorView) _errorView->removeFromSuperview();
    _waitingView.reset();
    _errorView.reset();
}
