#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

class CommonLoadingViewDelegate {
public:
    virtual ~CommonLoadingViewDelegate() = default;
    // Whether a tap on the failure picture clears the failure.
    virtual bool onFialClick() { return false; }
    virtual void onReloadClick() {}
};

// A placeholder for content that loads: a spinner while loading (state 1), an empty picture (2)
// or a failure picture (3); a tap on empty or failed content loads again.
class CommonLoadingView : public platform::View {
public:
    static constexpr int kInfoTag = 800001;

    static std::shared_ptr<CommonLoadingView> initWithInfo(platform::Rect frame, const std::string& emptyImage, int loadState);
    static std::shared_ptr<CommonLoadingView> initWithInfo(platform::Rect frame, const std::string& info);
    explicit CommonLoadingView(platform::Rect frame) : platform::View(frame) {}

    void initUI(platform::Rect frame, const std::string& emptyImage);
    void setLoadState(int state);
    void setState(bool isFail);
    void doReload();
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    const std::shared_ptr<platform::ActivityIndicator>& activityView() const { return _activityView; }
    int loadState() const { return _loadState; }
    std::weak_ptr<CommonLoadingViewDelegate> delegate;
    std::shared_ptr<platform::ImageView> _failView, _defaultView, _emptyView;

private:
    std::shared_ptr<platform::ActivityIndicator> _activityView;
    bool _isFail = false;
    int _loadState = 0;
};
