#pragma once

#include "platform/ui/ImageView.h"

#include <memory>

class BHHead;
class HeadView;

class HeadViewDelegate {
public:
    virtual ~HeadViewDelegate() = default;
    virtual void onChecked(HeadView& headView) = 0;
};

// One 44 × 44 tile of the head list: the head, its frame, the current-head mark, and either the
// "autoset" strip of the default head or the price strip of a head still for sale.
class HeadView : public platform::View {
public:
    using platform::View::View;
    void setupWith(const std::shared_ptr<BHHead>& head);
    void hideBottomView();
    bool isChecked() const { return _imageCheck && !_imageCheck->isHidden(); }
    void setIsChecked(bool checked);
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    const std::shared_ptr<BHHead>& head() const { return _head; }
    void setHead(std::shared_ptr<BHHead> head) { _head = std::move(head); }
    void setDelegate(const std::shared_ptr<HeadViewDelegate>& delegate) { _delegate = delegate; }
    const std::shared_ptr<platform::View>& bottomView() const { return _bottomView; }

private:
    void addPriceStrip(int32_t price);
    std::shared_ptr<BHHead> _head;
    std::weak_ptr<HeadViewDelegate> _delegate;
    std::shared_ptr<platform::ImageView> _imageCheck;
    std::shared_ptr<platform::View> _bottomView;
};
