#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "platform/ui/Image.h"

#include <functional>
#include <memory>
#include <string>

// The base of every popup: a full-screen view laid over the screens on the navigation view, with
// a blurred backdrop under a dark veil, a fade in and out, closing by touch, and the holds that
// let PopViewSheduler show queued popups one at a time.
class PopViewBase : public BaseView {
public:
    // Creates a popup and builds it (initUI), the way every popup is made.
    template <class T, class... Args> static std::shared_ptr<T> create(Args&&... args)
    {
        auto popup = std::make_shared<T>(std::forward<Args>(args)...);
        popup->initUI();
        return popup;
    }

    void initUI() override;
    virtual void initParam();
    virtual void showView();
    void showViewAnimal(bool animated);
    // Queues the popup with PopViewSheduler instead of showing it now.
    void shedule();
    void refreshBackground();
    void doViewAnimal(bool closing);
    virtual void closeWithAnimal();
    void closeWithoutAnimal();
    // Removes the popup while the curtain covers the screen; the callback runs once it has opened.
    void closeWithTransition(std::function<void()> completion);
    void removeFromSuperview() override;
    virtual void CloseButtonTouch(platform::View* sender);
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    std::shared_ptr<InfoViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<InfoViewDelegate>& delegate) { delegate_ = delegate; }
    bool isTouchClose() const { return _isTouchClose; }
    void setIsTouchClose(bool isTouchClose) { _isTouchClose = isTouchClose; }
    bool maskOnly() const { return _maskOnly; }
    void setMaskOnly(bool maskOnly) { _maskOnly = maskOnly; }
    // The picture blurred with a radius of 5 pixels, cut to its own size (the edges do not fade out).
    platform::ImagePtr blur(const platform::ImagePtr& image) const;
    std::string className() const;
    // Whether queued popups wait while this one is on screen (the settings popup lets them open over it).
    virtual bool keepsQueueWaiting() const { return true; }

protected:
    bool _isTouchClose = false;
    bool _isSetBg = false;
    bool _isTouchOutside = false;
    // The content area: with _isTouchOutside only touches outside it close the popup.
    platform::Rect _viewRect;
    platform::ImagePtr _background;
    bool _maskOnly = false;

private:
    std::weak_ptr<InfoViewDelegate> delegate_;
};
