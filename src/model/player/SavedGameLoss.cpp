#include "model/player/SavedGameLoss.h"

#include "model/GameBase.h"
#include "platform/crypto/Crypto.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/services/DeviceIdentifier.h"

#include <filesystem>

namespace {
constexpr const char* kSavedEntry = "GameData";
// Each notice waits in the store until it is told: a game closed before that tells it next time.
struct LossNotice {
    const char* storeKey;
    const char* messageKey;
};
constexpr LossNotice kLostNotice{"SavedGameLostNotice", "lostSaveInfo"};
constexpr LossNotice kUnusableNotice{"SavedGameUnusableNotice", "unusableSaveInfo"};
// The digest of the last unusable entry the player was told of.
constexpr const char* kToldUnusableEntry = "SavedGameUnusableTold";

std::filesystem::path markFile() { return platform::Paths::dataDir() / "saved-game"; }
}  // namespace

void SavedGameLoss::check()
{
    auto& store = platform::KeyValueStore::standard();
    // An empty entry holds no player either: the loading treats it as none.
    if (!store.isOpen() || GameBase::checkLocalObject(kSavedEntry) || !std::filesystem::exists(markFile())) return;
    if (!platform::DeviceIdentifier::existing(platform::Paths::dataDir())) return;
    platform::Log::error("the store " + store.path().string() +
                         " lost its saved game although this installation saved one; a new game starts");
    std::filesystem::remove(markFile());  // told once: the new game marks it again when it is saved
    store.setBool(kLostNotice.storeKey, true);
}

void SavedGameLoss::noteUnusable()
{
    auto& store = platform::KeyValueStore::standard();
    platform::Log::error("the saved game in the store " + store.path().string() +
                         " cannot be used; it is kept aside under its recovery key and a new game starts");
    // Until the new game is saved over it, the same entry is met at every start: it is told once.
    const std::string digest = platform::Crypto::md5Hex(store.stringForKey(kSavedEntry).value_or(""));
    if (store.stringForKey(kToldUnusableEntry) == digest) return;
    store.setString(kToldUnusableEntry, digest);
    store.setBool(kUnusableNotice.storeKey, true);
}

void SavedGameLoss::noteSaved()
{
    if (!std::filesystem::exists(markFile())) platform::Files::writeAtomically(markFile(), "");
}

std::optional<std::string> SavedGameLoss::takeNotice()
{
    auto& store = platform::KeyValueStore::standard();
    std::optional<std::string> told;
    for (const LossNotice& notice : {kUnusableNotice, kLostNotice}) {
        if (!store.contains(notice.storeKey)) continue;
        store.remove(notice.storeKey);
        if (!told) told = notice.messageKey;  // one message says enough
    }
    return told;
}
