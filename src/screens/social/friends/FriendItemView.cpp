/*
 * A collection view cell for one friend. build creates the labels, the head, a separator and two
 * overlapping control layers: a normal layer with the request button, its potion icon and a
 * requested tick, and a delete layer with the delete button. setupWithFriend fills the cell from a
 * BHFriend record, resets both layers, shows the layer for the current mode, then calls
 * refreshState. refreshState shows the control that matches the record's requireState and
 * deleteState, and creates a spinner over the button the first time a state is pending. The mode
 * switches slide the layers past each other, and button clicks go to the weak delegate, which
 * changes the record and calls refreshState again.
 */
#include "screens/social/friends/FriendItemView.h"

#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "net/entities/BHFriend.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/account/HeadImageView.h"

namespace {
// Both mode switches slide a layer 20 points sideways and fade it over 0.4 seconds.
constexpr float kSlide = 20;
constexpr double kSlideSeconds = 0.4;
const platform::Color kLevelColor = platform::Color::rgb(160, 28, 17);
const platform::Color kRequestStroke = platform::Color::rgb(81, 106, 26);

}  // namespace

std::shared_ptr<FriendItemView> FriendItemView::initWithFrame(platform::Rect frame)
{
    auto cell = std::make_shared<FriendItemView>(frame);
    cell->build();
    return cell;
}

void FriendItemView::build()
{
    float w = bounds().size.width;
    auto owner = platform::Owner::of(shared_from_this());
    _lblNickName = SocialStyle::label({46, 9, 150, 14}, platform::Color::black(), UiEdition::font(13));
    addSubview(_lblNickName);
    _lblLevel = SocialStyle::label({46, 26, 150, 12}, kLevelColor, UiEdition::font(13));
    addSubview(_lblLevel);

    _normalControls = std::make_shared<platform::View>(bounds());
    _btnRequest = SocialStyle::stripButton({w - 78, 7}, owner, [this](platform::Control&) { btnRequestClick(); },
                                           SocialStyle::text("requestLabel"), "update_reborn_btn", "update_reborn_btn_sel", kRequestStroke);
    auto potion = SocialStyle::imageAt("product2", {-12, 0});
    // The potion icon sits inside the button, starting 12 points left of its left edge and centred
    // vertically.
    potion->setCenter({-12 + potion->bounds().size.width / 2, _btnRequest->bounds().size.height / 2});
    potion->setUserInteractionEnabled(false);
    _btnRequest->addSubview(potion);
    // The scale is applied after the icon is added, so the icon shrinks together with the button.
    _btnRequest->setTransform(platform::AffineTransform::scale(0.8f, 0.8f));
    _normalControls->addSubview(_btnRequest);
    _imgRequested = SocialStyle::imageAt("checkin_checked", {0, 0});
    platform::Size mark = _imgRequested->bounds().size;
    // The tick is flush with the right edge and centred vertically: with a 48.5-point cell and a
    // 20-point mark, y = (48.5 - 20) / 2 = 14.25.
    _imgRequested->setFrame({w - mark.width, (bounds().size.height - mark.height) / 2, mark.width, mark.height});
    _imgRequested->setUserInteractionEnabled(false);
    _normalControls->addSubview(_imgRequested);
    addSubview(_normalControls);

    _deleteControls = std::make_shared<platform::View>(bounds());
    _btnDelete = SocialStyle::stripButton({w - 78, 7}, owner, [this](platform::Control&) { btnDeleteClick(); },
                                          SocialStyle::text("deleteLabel"), "update_clear_btn", "update_clear_btn_sel", SocialStyle::deleteStroke());
    _btnDelete->setTransform(platform::AffineTransform::scale(0.8f, 0.8f));
    _deleteControls->addSubview(_btnDelete);
    addSubview(_deleteControls);

    addSubview(SocialStyle::separator(w, bounds().size.height - 1));
    // The head is added last, so it is drawn above the other subviews.
    _photoView = SocialStyle::addHead(*this, {3, 7, 33, 33}, nullptr);
}

void FriendItemView::setupWithFriend(const std::shared_ptr<BHFriend>& friendRow, bool isDeleteMode)
{
    friendInfo = friendRow;
    // A null record or a null user gives the default head, an empty name and "Lv.0".
    auto user = friendRow ? friendRow->user : nullptr;
    _photoView->setupWithHead(user ? user->head() : nullptr, SocialStyle::image("default_head"));
    _lblNickName->setText(user ? user->nickName : "");
    _lblLevel->setText(platform::format("Lv.%d", {user ? user->level : 0}));
    // A reused cell may keep alpha 0 or a slide offset from an earlier animation, so both layers
    // go back to full alpha and no transform before the mode is chosen.
    for (auto* controls : {_normalControls.get(), _deleteControls.get()}) {
        controls->setAlpha(1);
        controls->setTransform(platform::AffineTransform::identity());
    }
    _deleteControls->setHidden(!isDeleteMode);
    _normalControls->setHidden(isDeleteMode);
    refreshState();
}

// Creates the spinner once per slot and reuses it afterwards. The frame comes from center and
// bounds, which ignore the 0.8 scale: a button centred at (150, 24) with 80x30 bounds gives {110,
// 9, 80, 30}.
std::shared_ptr<CircleWaitingView> FriendItemView::spinnerOver(platform::View& container, const platform::View& button,
                                                               std::shared_ptr<CircleWaitingView>& spinner)
{
    if (!spinner) {
        // The spinner covers the button's unscaled frame.
        platform::Rect frame{{button.center().x - button.bounds().size.width / 2, button.center().y - button.bounds().size.height / 2},
                             button.bounds().size};
        spinner = CircleWaitingView::initWithFrame(frame);
        container.addSubview(spinner);
    }
    return spinner;
}

void FriendItemView::refreshState()
{
    if (!friendInfo) return;
    // Every request control is hidden first and then exactly one is shown. kCannotRequire shows
    // the tick, kCanRequire shows the button, and any other value shows the spinner.
    _btnRequest->setHidden(true);
    _imgRequested->setHidden(true);
    if (_requestWaiting) _requestWaiting->setHidden(true);
    if (friendInfo->requireState == BHFriend::kCannotRequire) _imgRequested->setHidden(false);
    else if (friendInfo->requireState == BHFriend::kCanRequire) _btnRequest->setHidden(false);
    else spinnerOver(*_normalControls, *_btnRequest, _requestWaiting)->setHidden(false);

    _btnDelete->setHidden(true);
    if (_deleteWaiting) _deleteWaiting->setHidden(true);
    // A deleteState of 0 shows the delete button; any other value, such as the 2 set during a
    // delete, shows the spinner.
    if (friendInfo->deleteState == 0) _btnDelete->setHidden(false);
    else spinnerOver(*_deleteControls, *_btnDelete, _deleteWaiting)->setHidden(false);
}

void FriendItemView::switchToDeleteMode()
{
    auto normal = _normalControls, remove = _deleteControls;
    // The delete layer starts 20 points to the right and transparent, then slides in while the
    // normal layer slides out and fades. The normal layer is hidden only when the animation ends.
    remove->setTransform(platform::AffineTransform::translation(kSlide, 0));
    remove->setAlpha(0);
    remove->setHidden(false);
    platform::View::animate(
        kSlideSeconds,
        [normal, remove] {
            normal->setTransform(platform::AffineTransform::translation(kSlide, 0));
            normal->setAlpha(0);
            remove->setTransform(platform::AffineTransform::identity());
            remove->setAlpha(1);
        },
        [normal](bool) { normal->setHidden(true); });
}

void FriendItemView::switchToNormalMode()
{
    auto normal = _normalControls, remove = _deleteControls;
    // The reverse of switchToDeleteMode. The normal layer is unhidden before the animation, and
    // the delete layer is hidden in the completion handler.
    normal->setHidden(false);
    platform::View::animate(
        kSlideSeconds,
        [normal, remove] {
            normal->setTransform(platform::AffineTransform::identity());
            normal->setAlpha(1);
            remove->setTransform(platform::AffineTransform::translation(kSlide, 0));
            remove->setAlpha(0);
        },
        [remove](bool) { remove->setHidden(true); });
}

void FriendItemView::btnRequestClick()
{
    SocialStyle::playClick();
    // Both clicks play the sound even when the delegate has gone and nothing else happens.
    if (auto d = delegate.lock()) d->onRequest(*this);
}

void FriendItemView::btnDeleteClick()
{
    SocialStyle::playClick();
    if (auto d = delegate.lock()) d->onDelete(*this);
}
