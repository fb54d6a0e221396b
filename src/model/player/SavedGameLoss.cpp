#include "model/player/SavedGameLoss.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/services/DeviceIdentifier.h"

#include <filesystem>

namespace {
constexpr const char* kSavedEntry = "GameData";
constexpr const char* kNoticeKey = "SavedGameLostNotice";

std::filesystem::path markFile() { return platform::Paths::dataDir() / "saved-game"; }
}  // namespace

void SavedGameLoss::check()
{
    auto& store = platform::KeyValueStore::standard();
    if (!store.isOpen() || store.contains(kSavedEntry) || !std::filesystem::exists(markFile())) return;
    if (!platform::DeviceIdentifier::existing(platform::Paths::dataDir())) return;
    platform::Log::error("the store " + store.path().string() +
                         " lost its saved game although this installation saved one; a new game starts");
    std::filesystem::remove(markFile());  // told once: the new game marks it again when it is saved
    store.setBool(kNoticeKey, true);
}

void SavedGameLoss::noteSaved()
{
    if (!std::filesystem::exists(markFile())) platform::Files::writeAtomically(markFile(), "");
}

bool SavedGameLoss::takeNotice()
{
    auto& store = platform::KeyValueStore::standard();
    if (!store.contains(kNoticeKey)) return false;
    store.remove(kNoticeKey);
    return true;
}
