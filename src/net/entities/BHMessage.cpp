/*
 * Builds a message from one server record, reading each field by key. A value that is not an
 * object gives a message whose fields all keep their defaults.
 */
#include "net/entities/BHMessage.h"

#include "BaseFunction/Extends.h"
#include "net/ServerReply.h"
#include "net/entities/BHUser.h"

std::shared_ptr<BHMessage> BHMessage::parseFrom(const Json& dic) {
    auto message = std::make_shared<BHMessage>();
    if (!dic.is_object()) return message;
    message->messageId = Extends::getIntValueForKey(dic, "id");
    message->messageType = Extends::getIntValueForKey(dic, "message_type");
    message->messageData = ServerReply::text(dic, "data");
    message->createDate = Extends::getDateValueForKey(dic, "create_date");
    // A null "from" member leaves fromUser empty, because BHUser::parseFrom answers nullptr for
    // null.
    message->fromUser = BHUser::parseFrom(ServerReply::member(dic, "from"));
    return message;
}
