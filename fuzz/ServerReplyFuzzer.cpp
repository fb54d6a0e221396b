// Server replies: the envelope (Base64, triple DES, JSON, "result"), then every entity reader on
// what it holds, as an object and as each element of a list.

#include "FuzzWorld.h"

#include "net/NetService.h"
#include "net/entities/BHCheckInfo.h"
#include "net/entities/BHFriend.h"
#include "net/entities/BHHead.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHNotice.h"
#include "net/entities/BHRank.h"
#include "net/entities/BHUser.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
void readEntities(const Json& value)
{
    BHCheckInfo::parseFrom(value);
    BHFriend::parseFrom(value);
    BHHead::parse(value);
    BHMessage::parseFrom(value);
    BHMonster::parseFrom(value);
    BHNotice::parse(value);
    BHRank::parseFrom(value);
    BHUser::parseFrom(value);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::prepareWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The envelope as it arrives, and its inside as plain JSON (most inputs never open the cipher).
    auto payload = NetService::payloadOfReply(text);
    Json inside = payload ? *payload : Json::parse(text, nullptr, false);
    if (inside.is_discarded()) return 0;
    readEntities(inside);
    if (inside.is_structured())
        for (const auto& element : inside) readEntities(element);
    return 0;
}
