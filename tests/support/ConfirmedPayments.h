#pragma once

#include "platform/services/Store.h"

namespace brinhold_test {

// The player answers yes on every payment sheet of `store`: for tests of what a confirmed payment
// leads to, where no start-up has plugged the game's own sheet.
void confirmPayments(platform::Store& store = platform::Store::shared());

}  // namespace brinhold_test
