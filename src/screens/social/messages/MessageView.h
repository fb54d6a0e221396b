#pragma once

#include "platform/ui/CollectionView.h"
#include "screens/social/account/AccountInfoBaseView.h"
#include "screens/social/messages/MessageItemView.h"

#include <memory>

class BHMessage;

// The account popup's messages page: the server's messages to the player, each answered by
// accepting or rejecting it; the account client sends the answer and credits what it brings.
class MessageView : public AccountInfoBaseView,
                    public MessageItemViewDelegate,
                    public platform::CollectionViewDataSource,
                    public platform::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "messageIdentifier";
    using AccountInfoBaseView::AccountInfoBaseView;

    void setup();
    void onAccept(MessageItemView& row) override;
    void onReject(MessageItemView& row) override;

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView&, platform::IndexPath indexPath) override;
    std::optional<platform::Size> sizeForItem(platform::CollectionView&, platform::IndexPath indexPath) override;

    const std::shared_ptr<platform::View>& noMessageView() const { return _noMessageView; }
    const std::shared_ptr<platform::CollectionView>& messageContainer() const { return _messageContainer; }

private:
    void answer(MessageItemView& row, bool accept);
    void refreshRowOf(const std::shared_ptr<BHMessage>& message);
    std::shared_ptr<platform::View> _noMessageView;
    std::shared_ptr<platform::CollectionView> _messageContainer;
};
