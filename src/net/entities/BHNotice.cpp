/*
 * Parses a server notice and keeps its read mark in the standard key/value store under a key built
 * from the notice id. The mark therefore outlives the notice object and is shared by every notice
 * with the same id.
 */
#include "net/entities/BHNotice.h"

#include "BaseFunction/Extends.h"
#include "net/ServerReply.h"
#include "platform/foundation/KeyValueStore.h"

namespace {
// Notice 7 gives the key "readNotice7".
std::string readKey(int32_t noticeId) { return "readNotice" + std::to_string(noticeId); }
}  // namespace

std::shared_ptr<BHNotice> BHNotice::parse(const Json& dic) {
    // Only null gives no notice; any other value that is not an object gives a notice with id 0
    // and empty texts.
    if (dic.is_null()) return nullptr;
    auto notice = std::make_shared<BHNotice>();
    if (!dic.is_object()) return notice;
    notice->noticeId = Extends::getIntValueForKey(dic, "id");
    notice->content = ServerReply::text(dic, "content");
    notice->contentEN = ServerReply::text(dic, "content_en");
    notice->contentZH = ServerReply::text(dic, "content_zh");
    return notice;
}

bool BHNotice::hasRead() const {
    return platform::KeyValueStore::standard().boolForKey(readKey(noticeId)).value_or(false);
}

void BHNotice::setHasRead(bool hasRead) { platform::KeyValueStore::standard().setBool(readKey(noticeId), hasRead); }
