/*
 * Builds one row for a recommended player inside a kSize container centred in the view: head,
 * nickname, level, an invite button scaled to 0.8, a hidden spinner and a hidden tick.
 * btnInviteClick swaps the button for the spinner and sends the invitation. On failure it shows a
 * message and brings the button back. On success it removes the spinner, pops in the tick and sets
 * _hasInvited, which blocks later invites from this row. A null user gives an empty name, "Lv.0"
 * and a null head.
 */
#include "screens/social/friends/FriendInvitationItem.h"

#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"

void FriendInvitationItem::setupWithUser(const std::shared_ptr<BHUser>& user)
{
    _user = user;
    // With a row frame the same size as kSize, the container's origin works out to (0, 0).
    auto container = std::make_shared<platform::View>(
        platform::Rect{(bounds().size.width - kSize.width) / 2, (bounds().size.height - kSize.height) / 2, kSize.width, kSize.height});
    SocialStyle::addHead(*container, {3, 7, 33, 33}, user ? user->head() : nullptr);
    auto nick = std::make_shared<platform::Label>(platform::Rect{46, 9, 150, 14});
    nick->setFont(UiEdition::font(13));
    nick->setText(user ? user->nickName : "");
    container->addSubview(nick);
    auto level = std::make_shared<platform::Label>(platform::Rect{46, 26, 150, 12});
    level->setFont(UiEdition::font(13));
    level->setTextColor(platform::Color::rgb(160, 28, 17));
    level->setText(platform::format("Lv.%d", {user ? user->level : 0}));
    container->addSubview(level);

    _btnAdd = SocialStyle::stripButton({kSize.width - 78, 7}, platform::Owner::of(shared_from_this()),
                                       [this](platform::Control&) { btnInviteClick(); }, SocialStyle::text("addToFriendLabel"),
                                       "update_reborn_btn", "update_reborn_btn_sel", platform::Color::rgb(81, 106, 26));
    // The frame is read before the 0.8 scale, so the spinner covers the button's full unscaled
    // area.
    platform::Rect unscaled = _btnAdd->frame();
    _btnAdd->setTransform(platform::AffineTransform::scale(0.8f, 0.8f));
    container->addSubview(_btnAdd);
    _inviteWaiting = CircleWaitingView::initWithFrame(unscaled);
    _inviteWaiting->setHidden(true);
    container->addSubview(_inviteWaiting);

    _imageInvited = SocialStyle::imageAt("checkin_checked", {0, 0});
    platform::Size mark = _imageInvited->bounds().size;
    // The tick sits against the right edge, centred vertically within the 47-point row.
    _imageInvited->setFrame({kSize.width - mark.width, (kSize.height - mark.height) / 2, mark.width, mark.height});
    _imageInvited->setUserInteractionEnabled(false);
    _imageInvited->setHidden(true);
    container->addSubview(_imageInvited);
    addSubview(container);
}

void FriendInvitationItem::btnInviteClick()
{
    // Rows already invited and rows without a user do nothing. While a request is pending the
    // button is hidden, so it cannot be pressed again.
    if (_hasInvited || !_user) return;
    SocialStyle::playClick();
    _btnAdd->setHidden(true);
    _inviteWaiting->setHidden(false);
    std::weak_ptr<FriendInvitationItem> weak = std::static_pointer_cast<FriendInvitationItem>(shared_from_this());
    BHAccountClient::shareInstance()->inviteFriend(_user->userId, [weak](bool ok) {
        // A reply that arrives after the row has been released is dropped.
        auto self = weak.lock();
        if (!self) return;
        self->_inviteWaiting->setHidden(true);
        if (!ok) {
            PopMsgView::initWithSure(SocialStyle::text("addFriendError"))->showView();
            self->_btnAdd->setHidden(false);
            return;
        }
        // On success the spinner leaves the hierarchy, while on failure it is only hidden so that
        // a retry can show it again.
        self->_inviteWaiting->removeFromSuperview();
        SocialStyle::popIn(self->_imageInvited);
        self->_hasInvited = true;
    });
}
