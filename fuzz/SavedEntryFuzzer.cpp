// Saved entries as the store holds them: cipher text that must open under the save password, then
// JSON that builds the saved objects. Whatever the text, nothing may crash, leak or hang.

#include "FuzzWorld.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/GameBase.h"
#include "platform/crypto/AesTextCipher.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
constexpr const char* kSavedClasses[] = {"GameData", "GameDungeon", "GameEndless", "GameTimer", "StoreData"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::prepareWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto plain = platform::AesTextCipher::decrypt(AppDataHelper::oldPassword(), text))
        GameBase::genLocalObjectFromString("GameData", *plain);
    for (const char* name : kSavedClasses) GameBase::genLocalObjectFromString(name, text);
    AppDataHelper::decIntegerData(text);
    return 0;
}
