/*
 * Builds a Sure-and-Cancel message box that asks the player to confirm a store product, relabels
 * its Sure button as Buy, and turns the box's answer of 1 or 2 into a yes-or-no callback.
 */
#include "BaseFunction/BaseView/message/StorePaymentSheet.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "model/GameBase.h"
#include "model/world/market/GameProduct.h"
#include "platform/foundation/Format.h"

// Registers a builder that makes a sheet for a sample product.
POPUP_CLASS_REGISTER_WITH(StorePaymentSheet, [] {
    return StorePaymentSheet::forProduct({"com.Quillbar.Brinhold.Crystal750", "298 Crystals", 69.99});
});

std::shared_ptr<StorePaymentSheet> StorePaymentSheet::forProduct(const platform::StoreProduct& product)
{
    // The localised confirmation text is filled with the product's title and its price as local
    // money text.
    const std::string price = GameProduct::localMoneyText(product.price);
    auto sheet = initPopWithData<StorePaymentSheet>(
        platform::format(GameBase::getLocalString("storePaymentConfirm"), {product.localizedTitle, price}));
    sheet->_productIdentifier = product.productIdentifier;
    // The Buy label is set only when the Sure button is a PopButton; any other button keeps the
    // Sure text.
    if (auto buy = std::dynamic_pointer_cast<PopButton>(sheet->sureButton()))
        buy->setButtonText(GameBase::getLocalString("storeBuyText"));
    return sheet;
}

std::shared_ptr<StorePaymentSheet> StorePaymentSheet::present(const platform::StoreProduct& product,
                                                              std::function<void(bool confirmed)> answer)
{
    auto sheet = forProduct(product);
    sheet->showView([answer = std::move(answer)](int reply) {
        // Only answer 1 counts as confirmed, so close, cancel and touch-away all give false; an
        // empty callback is skipped.
        if (answer) answer(reply == kAnswerSure);
    });
    return sheet;
}
