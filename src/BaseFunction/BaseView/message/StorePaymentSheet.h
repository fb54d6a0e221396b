#pragma once

#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "platform/services/Store.h"

#include <functional>
#include <memory>

// The store's question before it charges, in the game's own look: a message box naming the product
// and its price, with Buy and Cancel. Cancel, the close button or a touch beside the box answer no.
class StorePaymentSheet : public PopMsgView {
public:
    // Builds the sheet for a product and shows it at once, over whatever is on screen.
    static std::shared_ptr<StorePaymentSheet> present(const platform::StoreProduct& product,
                                                      std::function<void(bool confirmed)> answer);
    static std::shared_ptr<StorePaymentSheet> forProduct(const platform::StoreProduct& product);

    const std::string& productIdentifier() const { return _productIdentifier; }

private:
    std::string _productIdentifier;
};
