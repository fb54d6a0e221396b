/*
 * Declares the level panel. initWithFrame is the way to build it, because it runs initUI. The
 * accessors expose the labels, icons, experience bar and mall button to callers that read or
 * restyle them after construction.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/foundation/NotificationCenter.h"

#include <memory>

class LvProcessView;
namespace platform {
class Button;
class ImageView;
class Label;
}

// The level panel of the top bar: level, experience bar, crystals and crystal fragments. A tap
// anywhere on it opens the mall.
class TopLevelView : public BaseView {
public:
    // Builds the panel at the given frame and runs initUI before returning it.
    static std::shared_ptr<TopLevelView> initWithFrame(platform::Rect frame);

    void initUI() override;
    // Rewrites the level, token and chip text from GameData. The experience bar refreshes itself.
    void updateValue();
    void onUpdateValue(const platform::Notification& notification);
    // The sender is ignored, and every tap leads to the same screen.
    void BtnAddClick(platform::View* sender);

    const std::shared_ptr<platform::Label>& levelLabel() const { return labLv; }
    const std::shared_ptr<platform::Label>& tokenLabel() const { return labToken; }
    const std::shared_ptr<platform::Label>& chipLabel() const { return labChip; }
    const std::shared_ptr<platform::ImageView>& tokenIcon() const { return imgIcon; }
    const std::shared_ptr<platform::ImageView>& chipIcon() const { return imgChip; }
    const std::shared_ptr<LvProcessView>& progressView() const { return processView; }
    const std::shared_ptr<platform::Button>& addButton() const { return btnAdd; }

    using BaseView::BaseView;

private:
    std::shared_ptr<platform::Label> labLv;
    std::shared_ptr<LvProcessView> processView;
    // imgTokenBg and imgChipBg are the stretched plates behind the two numbers.
    std::shared_ptr<platform::ImageView> imgTokenBg;
    std::shared_ptr<platform::ImageView> imgIcon;
    std::shared_ptr<platform::Label> labToken;
    std::shared_ptr<platform::ImageView> imgChipBg;
    std::shared_ptr<platform::ImageView> imgChip;
    std::shared_ptr<platform::Label> labChip;
    // Transparent and topmost, so it catches taps meant for the labels and icons under it.
    std::shared_ptr<platform::Button> btnAdd;
};
