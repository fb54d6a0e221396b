/*
 * Builds a player from a server user record. The numeric head identifier is turned into an avatar
 * object on the first call to head(), and that object is cached until setHeadID changes the
 * identifier.
 */
#include "net/entities/BHUser.h"

#include "BaseFunction/Extends.h"
#include "net/ServerReply.h"
#include "net/entities/BHWebHead.h"

std::shared_ptr<BHUser> BHUser::parseFrom(const Json& dic) {
    // Null gives no user; a value that is not an object gives a user whose fields keep their
    // defaults.
    if (dic.is_null()) return nullptr;
    auto user = std::make_shared<BHUser>();
    if (!dic.is_object()) return user;
    user->userId = Extends::getIntValueForKey(dic, "id");
    user->gameCenterId = ServerReply::text(dic, "authorize_id");
    user->nickName = ServerReply::text(dic, "nick_name");
    user->headID_ = Extends::getIntValueForKey(dic, "head");
    user->level = Extends::getIntValueForKey(dic, "level");
    user->loginDate = Extends::getDateValueForKey(dic, "login_date");
    user->grant = Extends::getIntValueForKey(dic, "grant");
    user->request = Extends::getIntValueForKey(dic, "request");
    return user;
}

void BHUser::setHeadID(int32_t headID) {
    // An unchanged id keeps the cached head. A new id drops it, so the next head() call rebuilds
    // it.
    if (headID == headID_) return;
    headID_ = headID;
    head_.reset();
}

std::shared_ptr<BHHead> BHUser::head() {
    // A head is built at most once per id; ids below 1 leave head_ empty and return nothing.
    if (head_ || headID_ < 1) return head_;
    if (headID_ <= BHHead::kLastMonsterHeadId) {
        // A monster head id is monster * 3 + level, so 25 gives monster 8, level 1.
        head_ = BHHead::parse(headID_ / 3, headID_ % 3);
    } else {
        auto web = std::make_shared<BHWebHead>();
        web->setHeadId(headID_);
        web->own = true;
        head_ = web;
    }
    return head_;
}
