#include "net/entities/BHFriend.h"

#include "BaseFunction/Extends.h"
#include "net/ServerReply.h"
#include "net/entities/BHUser.h"

std::shared_ptr<BHFriend> BHFriend::parseFrom(const Json& dic) {
    auto friendRow = std::make_shared<BHFriend>();
    // A non-object row still gives a friend, with no user and allowed to require. An object row
    // takes its state from "can_require".
    if (!dic.is_object()) {
        friendRow->requireState = kCanRequire;
        return friendRow;
    }
    friendRow->user = BHUser::parseFrom(ServerReply::member(dic, "user"));
    friendRow->requireState = Extends::getBoolValueForKey(dic, "can_require") ? kCanRequire : kCannotRequire;
    return friendRow;
}
