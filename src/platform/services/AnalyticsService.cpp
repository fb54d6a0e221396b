/*
 * Serves remote parameters and an update answer from a JSON file, the data folder's copy first and
 * the bundle's otherwise. updateOnlineConfig and checkUpdate both read the file on the calling
 * thread but hand the result over by posting to the main run loop, so params_ changes and answers
 * arrive only there. onlineParameter reads params_ as last delivered.
 */
#include "platform/services/AnalyticsService.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

namespace {
constexpr const char* kConfigFile = "online_config.json";
}

AnalyticsService& AnalyticsService::shared() { return *SharedInstance<AnalyticsService>::get(); }

void AnalyticsService::start(const std::string& appKey) { started_ = !appKey.empty(); }

Json AnalyticsService::readConfigFile() {
    auto text = Files::read(Paths::dataDir() / kConfigFile);
    if (!text) text = Bundle::main().readText(kConfigFile);
    // A missing file, text that does not parse, or a top level that is not an object all end as an
    // empty object, so callers need no checks of their own.
    Json config = text ? Json::parse(*text, nullptr, false) : Json::object();
    return config.is_object() ? config : Json::object();
}

void AnalyticsService::updateOnlineConfig() {
    Json params = readConfigFile().value("params", Json::object());
    RunLoop::main().post([params] {
        auto& self = shared();
        // A "params" entry that is not an object clears the parameters rather than keeping the
        // previous ones.
        self.params_ = params.is_object() ? params : Json::object();
        NotificationCenter::defaultCenter().post(kConfigArrived);
    });
}

std::optional<std::string> AnalyticsService::onlineParameter(const std::string& key) const {
    auto found = params_.find(key);
    // Missing keys and non-string values both give nothing: with {"x": 3}, "x" yields nullopt.
    if (found == params_.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

void AnalyticsService::checkUpdate(std::function<void(const Json&)> answer) const {
    Json update = readConfigFile().value("update", Json::object());
    RunLoop::main().post([answer = std::move(answer), update] { answer(update); });
}

}  // namespace platform
