#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>

class WaitingView;

// The base of the account popup's pages: a waiting view from creation until the page's data is
// there, an error view when the server cannot be reached, and clearStatus that removes both.
class AccountInfoBaseView : public BaseView {
public:
    // Makes a page of the class and shows its waiting view at once.
    template <class T> static std::shared_ptr<T> create(platform::Rect frame)
    {
        auto page = std::make_shared<T>(frame);
        page->switchLoading();
        page->initUI();
        return page;
    }
    using BaseView::BaseView;

    void switchLoading();
    void switchError();
    void clearStatus();

    const std::shared_ptr<WaitingView>& waitingView() const { return _waitingView; }
    const std::shared_ptr<platform::View>& errorView() const { return _errorView; }

private:
    std::shared_ptr<WaitingView> _waitingView;
    std::shared_ptr<platform::View> _errorView;
};
