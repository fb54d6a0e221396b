// Brinhold: starts the services on the player's data folder, loads the bundle and says what it
// loaded. (The screens take over from here once they exist.)

#include <iostream>
#include <optional>
#include <string>

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/ServiceManager.h"
#include "model/GameBase.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/LocalizedStrings.h"
#include "platform/foundation/Paths.h"

namespace {

// What a data file holds; built as its class where the file has one.
std::string describe(const char* name, const char* className, const std::optional<std::string>& text)
{
    if (!platform::Bundle::main().pathForResource(name))
        return "missing";
    if (!text)
        return "does not open under the data-file password";
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded())
        return "not JSON";
    std::string said = std::to_string(text->size()) + " bytes, " + std::to_string(parsed.size()) + " members";
    if (*className && GameBase::genLocalObjectFromString(className, *text))
        said += ", built as " + std::string(className);
    return said;
}

} // namespace

int main(int argc, char** argv)
{
    if (auto dataDir = platform::Paths::dataDirArgument(argc, argv))
        platform::Paths::setDataDir(*dataDir);

    auto& store = platform::KeyValueStore::standard();
    if (!store.isOpen()) {
        std::cerr << "brinhold: cannot open the key/value store " << store.path() << "\n";
        return 1;
    }
    ServiceManager::shareInstance()->startServerManager();
    auto helper = AppDataHelper::shareInstance();

    std::cout << "Brinhold\n"
              << "  data folder: " << platform::Paths::dataDir().string() << "\n"
              << "  bundle:      " << platform::Bundle::main().root().string() << "\n"
              << "  language:    " << platform::LocalizedStrings::shared().language() << "\n"
              << "  saved game:  " << (GameBase::checkLocalObject("GameData") ? "present" : "none") << "\n"
              << "  data files:\n";
    const struct {
        const char* name;
        const char* className;
        std::optional<std::string> text;
    } files[] = {
        {"GC", "GameInfo", helper->getGameInfoString()},    {"TC", "TowerList", helper->getTowerString()},
        {"NC", "TowerList", helper->getNightmareString()},  {"MC", "MonsterList", helper->getMonsterString()},
        {"AC", "", helper->getAchievementsString()},        {"QC", "", helper->getQuestString()},
    };
    for (const auto& file : files)
        std::cout << "    " << file.name << ": " << describe(file.name, file.className, file.text) << "\n";
    return 0;
}
