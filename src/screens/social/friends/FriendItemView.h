/*
 * Declares the friend cell and the interface its owner implements to act on the request and delete
 * buttons. The delegate receives the cell itself and reads the record from friendInfo. The
 * accessors expose the built subviews; the two spinners stay null until a pending state first
 * needs them.
 */
#pragma once

#include "platform/ui/CollectionView.h"

#include <memory>

class BHFriend;
class CircleWaitingView;
class FriendItemView;
class HeadImageView;
class PopButton;
namespace platform {
class ImageView;
class Label;
}  // namespace platform

// Implemented by the view that owns the list. Each callback receives the cell whose button was
// pressed.
class FriendItemViewDelegate {
public:
    virtual ~FriendItemViewDelegate() = default;
    virtual void onRequest(FriendItemView& cell) = 0;
    virtual void onDelete(FriendItemView& cell) = 0;
};

// One friend in the list: head, name and level, and either the potion-request controls or, in
// delete mode, the delete controls; each follows the state held by the friend's record.
class FriendItemView : public platform::CollectionViewCell {
public:
    // The row height, used both for the cell frame and for the size the list reports for each
    // item.
    static constexpr float kHeight = 48.5f;
    // The factory to use: it builds the subviews, which the inherited constructor does not.
    static std::shared_ptr<FriendItemView> initWithFrame(platform::Rect frame);
    using platform::CollectionViewCell::CollectionViewCell;

    void setupWithFriend(const std::shared_ptr<BHFriend>& friendInfo, bool isDeleteMode);
    void refreshState();
    void switchToDeleteMode();
    void switchToNormalMode();
    void btnRequestClick();
    void btnDeleteClick();

    // The record drawn by setupWithFriend. The delegate changes its states and then calls
    // refreshState to redraw.
    std::shared_ptr<BHFriend> friendInfo;
    // A weak reference, so the cell does not keep the list view alive.
    std::weak_ptr<FriendItemViewDelegate> delegate;

    const std::shared_ptr<PopButton>& requestButton() const { return _btnRequest; }
    const std::shared_ptr<PopButton>& deleteButton() const { return _btnDelete; }
    const std::shared_ptr<platform::ImageView>& requestedMark() const { return _imgRequested; }
    const std::shared_ptr<platform::View>& normalControls() const { return _normalControls; }
    const std::shared_ptr<platform::View>& deleteControls() const { return _deleteControls; }
    const std::shared_ptr<CircleWaitingView>& requestWaiting() const { return _requestWaiting; }
    const std::shared_ptr<CircleWaitingView>& deleteWaiting() const { return _deleteWaiting; }

private:
    void build();
    std::shared_ptr<CircleWaitingView> spinnerOver(platform::View& container, const platform::View& button,
                                                   std::shared_ptr<CircleWaitingView>& spinner);
    std::shared_ptr<HeadImageView> _photoView;
    std::shared_ptr<platform::Label> _lblNickName, _lblLevel;
    std::shared_ptr<platform::View> _normalControls, _deleteControls;
    std::shared_ptr<PopButton> _btnRequest, _btnDelete;
    std::shared_ptr<platform::ImageView> _imgRequested;
    std::shared_ptr<CircleWaitingView> _requestWaiting, _deleteWaiting;
};
