/*
 * Builds and lays out one message row. build creates the fixed subviews once, setupWithMessage
 * fills them from a message and places the buttons, and refreshState switches between buttons,
 * spinner, tick and rejected line from the message's isBusy and state. Taps go out through the
 * weak delegate, which sends the answer and calls refreshState again when the reply comes.
 * measureHeight predicts a row's height from the same font and width the description label uses,
 * so a list can size rows before any row exists.
 */
#include "screens/social/messages/MessageItemView.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "model/GameBase.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/account/HeadImageView.h"

#include <charconv>
#include <string_view>

namespace {
// Side of the square accept and reject buttons, also used to centre them vertically.
constexpr float kButton = 26;
// The row is this much higher than its text.
constexpr float kRowPadding = 48.5f - 17;

// The crystals a message's text stands for, for the singular or plural of its sentence; text that
// is not a whole number reads as many.
int64_t messageCrystalCount(std::string_view text)
{
    int64_t count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Gives the parsed number only if the whole text is a number: "12" gives 12, while "12a" stops
    // early and "" fails, so both give 0.
    return error == std::errc() && end == text.data() + text.size() ? count : 0;
}
}  // namespace

std::shared_ptr<MessageItemView> MessageItemView::initWithFrame(platform::Rect frame)
{
    // build calls shared_from_this, which needs the object already owned by a shared_ptr, so it
    // cannot run inside the constructor.
    auto row = std::make_shared<MessageItemView>(frame);
    row->build();
    return row;
}

std::shared_ptr<MessageItemView> MessageItemView::createWithMessage(const std::shared_ptr<BHMessage>& shown, platform::Rect frame)
{
    auto row = initWithFrame(frame);
    row->setupWithMessage(shown);
    return row;
}

std::string MessageItemView::getMessageText(const BHMessage& shown)
{
    switch (shown.messageType) {
    case 2: return SocialStyle::text("requestPotionMessage");
    case 3: return SocialStyle::text("grantPotionMessage");
    case 4:
        // The same text supplies both the count that picks the sentence's form and the value put
        // into it.
        return platform::format(GameBase::getLocalString("grantCrystalMessage", messageCrystalCount(shown.messageData)),
                                {shown.messageData});
    case 5: return platform::format(SocialStyle::text("thanksMessage"), {shown.messageData});
    case 6: {
        // A record with fewer than two values fills the missing one with nothing.
        auto parts = SocialStyle::splitComma(shown.messageData);
        return platform::format(GameBase::getLocalString("crystalForInfinityTower", messageCrystalCount(parts[0])),
                                {parts[0], parts.size() > 1 ? parts[1] : ""});
    }
    // Type 1 and every value not listed above fall here.
    default: return SocialStyle::text("addFriendMessage");
    }
}

float MessageItemView::measureHeight(const BHMessage& shown)
{
    // Uses font 12 and kTextWidth exactly as build sets up the description label; changing either
    // in one place alone makes rows clip or leave gaps. Example: 34-high text gives a 65.5-high
    // row.
    return TextMeasure::getTextHeight(getMessageText(shown), UiEdition::font(12), static_cast<int32_t>(kTextWidth)) + kRowPadding;
}

void MessageItemView::build()
{
    auto owner = platform::Owner::of(shared_from_this());
    _container = std::make_shared<platform::View>(bounds());
    _photoView = SocialStyle::addHead(*_container, {3, 7, 33, 33}, nullptr);
    _lblNickName = std::make_shared<platform::Label>(platform::Rect{46, 9, 150, 14});
    _lblNickName->setFont(UiEdition::font(13));
    _container->addSubview(_lblNickName);
    _lblDescription = std::make_shared<UIVAlignmentLabel>(platform::Rect{46, 24, kTextWidth, 0});
    _lblDescription->setVerticalAlignment(0);
    _lblDescription->setNumberOfLines(0);
    _lblDescription->setTextColor(platform::Color::rgb(106, 20, 20));
    _lblDescription->setFont(UiEdition::font(12));
    _container->addSubview(_lblDescription);
    // The buttons start at the origin; setupWithMessage moves them once the row's height is known.
    _btnAccept = CreateButton::popNormalButton({0, 0, kButton, kButton}, owner, [this](platform::Control&) { btnAcceptClick(); }, "", "",
                                               "account_accept", "account_accept", "");
    _container->addSubview(_btnAccept);
    _btnReject = CreateButton::popNormalButton({0, 0, kButton, kButton}, owner, [this](platform::Control&) { btnRejectClick(); }, "", "",
                                               "account_reject", "account_reject", "");
    _container->addSubview(_btnReject);
    _separator = SocialStyle::separator(bounds().size.width, 0);
    _container->addSubview(_separator);
    addSubview(_container);
}

void MessageItemView::setupWithMessage(const std::shared_ptr<BHMessage>& shown)
{
    message = shown;
    float w = bounds().size.width, h = bounds().size.height;
    _container->setFrame(bounds());
    auto sender = shown ? shown->fromUser : nullptr;
    _photoView->setupWithHead(sender ? sender->head() : nullptr, SocialStyle::image("default_head"));
    _lblNickName->setText(sender ? sender->nickName : "");
    _lblDescription->setFrame({46, 24, kTextWidth, h - 26});
    _lblDescription->setText(shown ? getMessageText(*shown) : "");
    // For w = 200 and h = 48.5, accept sits at x 145 and reject at x 174, both at y 11.25.
    platform::Rect acceptPlace{w - 55, (h - kButton) / 2, kButton, kButton};
    platform::Rect rejectPlace{w - 26, (h - kButton) / 2, kButton, kButton};
    // Grants and thanks have nothing to refuse: one button, at the far right.
    bool acceptOnly = shown && shown->messageType >= 3;
    _btnAccept->setFrame(acceptOnly ? rejectPlace : acceptPlace);
    _btnReject->setFrame(rejectPlace);
    _btnAccept->setHidden(false);
    _btnReject->setHidden(acceptOnly);
    platform::Size line = _separator->bounds().size;
    _separator->setFrame({(w - line.width) / 2, h - line.height, line.width, line.height});
    // Runs last so a busy or answered message overrides the button visibility set just above.
    refreshState();
}

void MessageItemView::refreshState()
{
    if (!message) return;
    if (message->isBusy) {
        _btnAccept->setHidden(true);
        _btnReject->setHidden(true);
        // Returns before the tick and rejected line are cleared, so a mark already shown stays
        // under the spinner.
        return showWaiting();
    }
    hideWaiting();
    hideDone();
    hideRejected();
    if (message->state == 1) {
        _btnAccept->setHidden(true);
        _btnReject->setHidden(true);
        // Not animated, so a row set up again shows the tick at once instead of popping it in.
        showDone(false);
    } else if (message->state == -1) {
        _btnAccept->setHidden(true);
        _btnReject->setHidden(true);
        showRejected();
    } else {
        // After a refused answer the message is open again: offer its buttons again.
        _btnAccept->setHidden(false);
        // Type 3 and above keep only the accept button, the same rule setupWithMessage applies.
        _btnReject->setHidden(message->messageType >= 3);
    }
}

void MessageItemView::showWaiting()
{
    // Does nothing if a spinner is already there, so repeated busy refreshes add no second one.
    if (_waitingView) return;
    // 20 wide, 30 from the right edge, and as high as the row.
    _waitingView = CircleWaitingView::initWithFrame({bounds().size.width - 30, 0, 20, bounds().size.height});
    addSubview(_waitingView);
}

void MessageItemView::hideWaiting()
{
    if (_waitingView) _waitingView->removeFromSuperview();
    _waitingView.reset();
}

void MessageItemView::showDone(bool animated)
{
    // Drops any earlier tick first, so repeated calls leave exactly one.
    hideDone();
    _imageDone = SocialStyle::imageAt("checkin_checked", {0, 0});
    platform::Size mark = _imageDone->bounds().size;
    // Flush with the right edge and centred vertically, where the buttons stood.
    _imageDone->setFrame({bounds().size.width - mark.width, (bounds().size.height - mark.height) / 2, mark.width, mark.height});
    _imageDone->setUserInteractionEnabled(false);
    addSubview(_imageDone);
    if (animated) SocialStyle::popIn(_imageDone);
}

void MessageItemView::hideDone()
{
    if (_imageDone) _imageDone->removeFromSuperview();
    _imageDone.reset();
}

void MessageItemView::showRejected()
{
    hideRejected();
    // Covers the whole row, with the text right aligned and centred vertically.
    _lblReject = std::make_shared<platform::Label>(bounds());
    _lblReject->setFont(UiEdition::font(14));
    _lblReject->setVerticalAlignment(platform::VerticalAlignment::Middle);
    _lblReject->setTextAlignment(platform::TextAlignment::Right);
    _lblReject->setText(SocialStyle::text("rejectLabel"));
    addSubview(_lblReject);
}

void MessageItemView::hideRejected()
{
    if (_lblReject) _lblReject->removeFromSuperview();
    _lblReject.reset();
}

void MessageItemView::btnAcceptClick()
{
    SocialStyle::playClick();
    // If the delegate is gone, only the click sound plays.
    if (auto d = delegate.lock()) d->onAccept(*this);
}

void MessageItemView::btnRejectClick()
{
    SocialStyle::playClick();
    if (auto d = delegate.lock()) d->onReject(*this);
}
