#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

// A table footer that asks for more rows; its owner adds the tap target. It reads "load more",
// "loading..." while rows come, or "everything is loaded" (and takes no taps) at the end.
class LoadingMoreView : public platform::Button {
public:
    static constexpr const char* kLoadingText = "正在加载中...";
    static constexpr const char* kEndText = "加载到底啦！";

    static std::shared_ptr<LoadingMoreView> initWithFrame(platform::Rect frame);
    explicit LoadingMoreView(platform::Rect frame);

    void startLoading();
    void stopLoading();
    void stopLoading(bool hasMore);
    void refreshStatus();

    std::string NormalString;
    bool isLoadMore = false;
    std::shared_ptr<platform::Label> _loadingLabel;
    std::shared_ptr<platform::ImageView> _imgNotMore;
    std::shared_ptr<platform::ActivityIndicator> _loadingIndicator;
};
