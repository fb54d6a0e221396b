/*
 * Gives a web head's image address, built from the head-image host and the head id when none was
 * set. It also tells whether the signed-in player wears the head, which needs an exact id match.
 */
#include "net/entities/BHWebHead.h"

#include "net/BHAccountClient.h"
#include "net/ServerSettings.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Format.h"

std::string BHWebHead::url() const {
    if (!url_.empty()) return url_;
    return ServerSettings::headImageBaseUrl() + platform::format("head/%d.png", {headId()});
}

bool BHWebHead::isCurrentHead() const {
    auto me = BHAccountClient::shareInstance()->me();
    return me && me->headID() == headId();
}
