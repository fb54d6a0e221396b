#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>

class DungeonLoadViewDelegate;
class DungeonProcessView;
namespace platform {
class Button;
}

// The band across the bottom of the screen while a dungeon's files download: progress, then either
// a full bar and closing half a second later, or an error tip with a close button.
class DungeonLoadView : public PopViewBase {
public:
    static constexpr int64_t kCloseDelayMs = 500;

    static std::shared_ptr<DungeonLoadView> init() { return PopViewBase::create<DungeonLoadView>(); }

    void initParam() override;
    void initUI() override;
    void resetView(float percent);
    void doLoadResult(bool isLoaded);
    void buttonCloseClick(platform::View* sender);
    void doCloseLoadView();
    void doDataLoaded(bool isLoaded);

    std::shared_ptr<DungeonLoadViewDelegate> loadDelegate() const { return _loadDelegate.lock(); }
    void setLoadDelegate(const std::shared_ptr<DungeonLoadViewDelegate>& delegate) { _loadDelegate = delegate; }
    const std::shared_ptr<DungeonProcessView>& processView() const { return _processView; }
    const std::shared_ptr<platform::Button>& closeButton() const { return btnClose; }

    using PopViewBase::PopViewBase;

private:
    std::shared_ptr<DungeonProcessView> _processView;
    std::shared_ptr<platform::Button> btnClose;
    std::weak_ptr<DungeonLoadViewDelegate> _loadDelegate;
};
