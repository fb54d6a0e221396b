/*
 * Feeds the account client's message list to a collection view of MessageItemView rows and answers
 * their taps. setup builds the empty-page view and the list once, then only toggles which one
 * shows. The data source methods read the client's list on every call rather than keeping a copy.
 * An answer marks the message busy, sends it through the client, and on reply clears busy,
 * refreshes whichever visible row now shows that message, and on failure pops up an alert.
 */
#include "screens/social/messages/MessageView.h"

#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHUser.h"
#include "screens/social/SocialStyle.h"

namespace {
// Types 1 to 6, the kinds getMessageText words.
bool isKnownType(int32_t type) { return type >= 1 && type <= 6; }
}  // namespace

void MessageView::setup()
{
    clearStatus();
    float w = bounds().size.width, h = bounds().size.height;
    // Created once; later setup calls reuse these views.
    if (!_noMessageView) {
        _noMessageView = std::make_shared<platform::View>(bounds());
        _noMessageView->addSubview(SocialStyle::pageMessage(w, SocialStyle::text("noMessageMessage")));
        addSubview(_noMessageView);
    }
    if (!_messageContainer) {
        // Rows default to 48.5 high, so a message with one line of text needs no resizing.
        _messageContainer = SocialStyle::listView(
            {10, 10, w - 20, h - 20}, {w - 20, 48.5f}, kReuseIdentifier, [w] { return MessageItemView::initWithFrame({0, 0, w - 20, 48.5f}); },
            std::static_pointer_cast<MessageView>(shared_from_this()));
        addSubview(_messageContainer);
    }
    bool hasMessages = !BHAccountClient::shareInstance()->messages().empty();
    _noMessageView->setHidden(hasMessages);
    _messageContainer->setHidden(!hasMessages);
    _messageContainer->reloadData();
}

int MessageView::numberOfItems(platform::CollectionView&, int) { return static_cast<int>(BHAccountClient::shareInstance()->messages().size()); }

std::shared_ptr<platform::CollectionViewCell> MessageView::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto row = std::dynamic_pointer_cast<MessageItemView>(view.dequeueReusableCell(kReuseIdentifier, indexPath));
    const auto& messages = BHAccountClient::shareInstance()->messages();
    // A failed cast or an index past the end returns the row unconfigured.
    if (!row || indexPath.item >= static_cast<int>(messages.size())) return row;
    auto size = sizeForItem(view, indexPath);
    // sizeForItem cannot be empty here, since the same index passed the check above.
    row->setFrame({row->frame().origin, *size});
    // Set on every reuse, since a dequeued row may come from any position.
    row->delegate = std::static_pointer_cast<MessageView>(shared_from_this());
    row->setupWithMessage(messages[indexPath.item]);
    return row;
}

std::optional<platform::Size> MessageView::sizeForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    const auto& messages = BHAccountClient::shareInstance()->messages();
    if (indexPath.item >= static_cast<int>(messages.size())) return std::nullopt;
    return platform::Size{view.bounds().size.width, MessageItemView::measureHeight(*messages[indexPath.item])};
}

void MessageView::onAccept(MessageItemView& row) { answer(row, true); }

void MessageView::onReject(MessageItemView& row) { answer(row, false); }

void MessageView::answer(MessageItemView& row, bool accept)
{
    auto message = row.message;
    // A busy message ignores further taps until its reply arrives.
    if (!message || message->isBusy) return;
    message->isBusy = true;
    row.refreshState();
    std::weak_ptr<MessageView> weak = std::static_pointer_cast<MessageView>(shared_from_this());
    auto done = [weak, message, accept](bool ok) {
        message->isBusy = false;
        // Looked up by message, not by row, since the row may show another message by the time the
        // reply arrives.
        if (auto self = weak.lock()) self->refreshRowOf(message);
        if (ok) return;
        auto me = BHAccountClient::shareInstance()->me();
        bool noGrantLeft = message->messageType == 2 && (!me || me->grant < 1);
        // Example: a failed accept of a type 2 message when the player has no grant left shows
        // nomoreGiveChance; an unknown type sent through rejectMessage still counts as an accept
        // here and shows failToAcceptMessage.
        std::string key = !accept ? "failToRejectMessage" : noGrantLeft ? "nomoreGiveChance" : "failToAcceptMessage";
        PopMsgView::initWithSure(SocialStyle::text(key))->showView();
    };
    // The client answers no accept of a kind it does not know; such a message is skipped instead,
    // so that it does not wait for ever.
    if (accept && isKnownType(message->messageType)) BHAccountClient::shareInstance()->acceptMessage(message, done);
    else BHAccountClient::shareInstance()->rejectMessage(message, done);
}

void MessageView::refreshRowOf(const std::shared_ptr<BHMessage>& message)
{
    if (!_messageContainer) return;
    // Rows off screen need nothing: cellForItem runs setupWithMessage, and so refreshState, when
    // they come back.
    for (auto& cell : _messageContainer->visibleCells()) {
        auto row = std::dynamic_pointer_cast<MessageItemView>(cell);
        if (row && row->message == message) row->refreshState();
    }
}
