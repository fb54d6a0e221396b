/*
 * The sheet calls `answer(true)` at once, before setPaymentSheet's caller continues.
 */
#include "ConfirmedPayments.h"

namespace brinhold_test {

void confirmPayments(platform::Store& store) {
    store.setPaymentSheet([](const platform::StoreProduct&, std::function<void(bool)> answer) { answer(true); });
}

}  // namespace brinhold_test
