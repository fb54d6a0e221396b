#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>

class HttpLoadViewDelegate {
public:
    virtual ~HttpLoadViewDelegate() = default;
    virtual void HttpLoadViewWillColse() {}
};

// A full-screen overlay over a submission: submitting (spinner), submitted (tick) or failed
// (cross); it can shrink away towards a point and tell its owner when it is gone.
class CommonHttpLoadView : public platform::View {
public:
    static constexpr int kBackgroundTag = 300001, kRightTag = 300002, kErrorTag = 300003;
    static constexpr int kSubmitting = 0, kSucceeded = 1, kFailed = 2;

    static std::shared_ptr<CommonHttpLoadView> init();
    static std::shared_ptr<CommonHttpLoadView> initWithDelegate(const std::shared_ptr<HttpLoadViewDelegate>& delegate);
    CommonHttpLoadView();

    void initUI();
    void setCurrentLoadType(int state, bool isCloseView);
    void closeView();
    int currentLoadType() const { return _currentLoadType; }

    int EndLoadType = 0;
    platform::Point EndPoint;
    std::shared_ptr<platform::View> _mainView;
    std::shared_ptr<platform::ActivityIndicator> _activityView;
    std::shared_ptr<platform::ImageView> _imgRight, _imgError;
    std::shared_ptr<platform::Label> _labInfo;
    std::weak_ptr<HttpLoadViewDelegate> _delegate;

private:
    int _currentLoadType = 0;
};
