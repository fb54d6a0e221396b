/*
 * Declares the message row and the delegate it answers to. The row only reports a tap, passing
 * itself, and the delegate reads row.message to act on it. Rows are made through the static
 * initWithFrame or createWithMessage, and the static text and height helpers work on a message
 * without any row.
 */
#pragma once

#include "platform/ui/CollectionView.h"

#include <memory>
#include <string>

class BHMessage;
class CircleWaitingView;
class HeadImageView;
class MessageItemView;
class PopButton;
class UIVAlignmentLabel;
namespace platform {
class ImageView;
class Label;
}  // namespace platform

class MessageItemViewDelegate {
public:
    virtual ~MessageItemViewDelegate() = default;
    // Both receive the row by reference and the row keeps no result; the delegate updates the
    // message and asks the row to refresh.
    virtual void onAccept(MessageItemView& row) = 0;
    virtual void onReject(MessageItemView& row) = 0;
};

// One message of the messages page: the sender, the text of its kind, and accept / reject buttons,
// a spinner while the answer is on its way, then a tick or the rejected line.
class MessageItemView : public platform::CollectionViewCell {
public:
    // Width of the description text, shared by the label in build and by measureHeight so that
    // both wrap the same way.
    static constexpr float kTextWidth = 117;
    static std::shared_ptr<MessageItemView> initWithFrame(platform::Rect frame);
    static std::shared_ptr<MessageItemView> createWithMessage(const std::shared_ptr<BHMessage>& message, platform::Rect frame);
    static std::string getMessageText(const BHMessage& message);
    static float measureHeight(const BHMessage& message);
    using platform::CollectionViewCell::CollectionViewCell;

    void setupWithMessage(const std::shared_ptr<BHMessage>& message);
    void refreshState();
    void showWaiting();
    void hideWaiting();
    void showDone(bool animated);
    void hideDone();
    void showRejected();
    void hideRejected();
    void btnAcceptClick();
    void btnRejectClick();

    // Public so the delegate can read which message the row shows; null leaves the row blank.
    std::shared_ptr<BHMessage> message;
    // Weak, so a row never keeps its delegate alive.
    std::weak_ptr<MessageItemViewDelegate> delegate;

    const std::shared_ptr<PopButton>& acceptButton() const { return _btnAccept; }
    const std::shared_ptr<PopButton>& rejectButton() const { return _btnReject; }
    const std::shared_ptr<UIVAlignmentLabel>& descriptionLabel() const { return _lblDescription; }
    const std::shared_ptr<CircleWaitingView>& waitingView() const { return _waitingView; }
    const std::shared_ptr<platform::ImageView>& doneMark() const { return _imageDone; }
    const std::shared_ptr<platform::Label>& rejectedLabel() const { return _lblReject; }

private:
    void build();
    std::shared_ptr<platform::View> _container;
    std::shared_ptr<HeadImageView> _photoView;
    std::shared_ptr<platform::Label> _lblNickName;
    std::shared_ptr<UIVAlignmentLabel> _lblDescription;
    std::shared_ptr<PopButton> _btnAccept, _btnReject;
    std::shared_ptr<platform::ImageView> _separator;
    std::shared_ptr<CircleWaitingView> _waitingView;
    std::shared_ptr<platform::ImageView> _imageDone;
    std::shared_ptr<platform::Label> _lblReject;
};
