#pragma once

#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/topbar/TopViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

// A title bar with a back button for a screen that has a bar of its own.
class TopBase : public platform::View {
public:
    static constexpr int kBackButtonTag = 10001;

    template <class T = TopBase> static std::shared_ptr<T> initWithParent(const std::shared_ptr<ControllerBase>& parent)
    {
        auto bar = std::make_shared<T>();
        bar->_parent = parent;
        bar->initUI();
        return bar;
    }

    virtual void initUI();
    virtual void SetUIModeImage();
    // The title, shrunk in half points until it fits its frame.
    void setLabelInfo(const std::string& text);
    // YES unless a delegate stops the back action.
    bool doBackDelegate();
    void BackButtonTouch(platform::View* sender);

    bool getIsFuWidth() const { return isFuWidth; }
    void setIsFuWidth(bool wide) { isFuWidth = wide; }
    std::shared_ptr<TopViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<TopViewDelegate>& delegate) { _delegate = delegate; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return _labInfo; }
    const std::shared_ptr<platform::Button>& backButton() const { return _backButton; }

protected:
    float topInset() const;
    float barHeight() const;

    std::shared_ptr<platform::Label> _labInfo;
    std::shared_ptr<platform::Button> _backButton;
    // The screen's view holds the bar, so the bar must not hold the screen.
    std::weak_ptr<ControllerBase> _parent;
    std::shared_ptr<platform::ImageView> bgView;
    std::weak_ptr<TopViewDelegate> _delegate;
    bool isFuWidth = false;
};
