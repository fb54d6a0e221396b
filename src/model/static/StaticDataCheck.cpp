/*
 * Checks at start-up that every static data file can be read, decrypted and parsed as JSON. The
 * first file that fails is reported by name.
 */
#include "model/static/StaticDataCheck.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/GameBase.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/SharedInstance.h"

namespace {
constexpr const char* kDataFiles[] = {"GC", "TC", "NC", "MC", "AC", "QC"};
}

std::shared_ptr<StaticDataCheck> StaticDataCheck::shareInstance()
{
    return platform::SharedInstance<StaticDataCheck>::get();
}

std::optional<std::string> StaticDataCheck::check()
{
    for (const char* name : kDataFiles) {
        const auto text = GameBase::getStringFromFile(name);
        const auto plain = text ? AppDataHelper::getDecryptString(*text) : std::nullopt;
        // Parsing does not throw: a parse error or any non-object top level counts as unreadable,
        // just like a missing file or failed decryption.
        if (!plain || !Json::parse(*plain, nullptr, false).is_object()) {
            fileUnreadable(name);
            // The check stops at the first bad file, in the order of kDataFiles. It answers
            // nothing only when all six pass.
            return name;
        }
    }
    return std::nullopt;
}

void StaticDataCheck::fileUnreadable(const std::string& name)
{
    // Only the first name ever recorded is kept, even across repeated checks.
    if (!unreadable_) unreadable_ = name;
}
