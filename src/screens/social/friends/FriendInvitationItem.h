#pragma once

#include "platform/ui/View.h"

#include <memory>

class BHUser;
class CircleWaitingView;
class PopButton;
namespace platform {
class ImageView;
}

// One recommended player of the add-friend view, with an invite button that turns into a tick
// once the invitation was sent.
class FriendInvitationItem : public platform::View {
public:
    static constexpr platform::Size kSize{215, 47};
    using platform::View::View;

    void setupWithUser(const std::shared_ptr<BHUser>& user);
    void btnInviteClick();
    const std::shared_ptr<BHUser>& user() const { return _user; }
    bool hasInvited() const { return _hasInvited; }
    const std::shared_ptr<PopButton>& inviteButton() const { return _btnAdd; }
    const std::shared_ptr<platform::ImageView>& invitedMark() const { return _imageInvited; }

private:
    std::shared_ptr<BHUser> _user;
    std::shared_ptr<PopButton> _btnAdd;
    std::shared_ptr<CircleWaitingView> _inviteWaiting;
    std::shared_ptr<platform::ImageView> _imageInvited;
    bool _hasInvited = false;
};
