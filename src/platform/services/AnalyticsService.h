#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {

// The analytics and remote-configuration service. The local stand-in reads its online parameters
// and its newer-version answer from a file ("online_config.json" in the data folder, else in the
// bundle: {"params": {key: text}, "update": {...}}) and keeps every record in an event log instead
// of uploading it. Parameters arriving are announced by kConfigArrived on the notification centre.
class AnalyticsService {
public:
    static constexpr const char* kConfigArrived = "AnalyticsOnlineConfigArrived";

    static AnalyticsService& shared();

    void start(const std::string& appKey);
    bool isStarted() const { return started_; }
    void updateOnlineConfig();
    std::optional<std::string> onlineParameter(const std::string& key) const;
    void checkUpdate(std::function<void(const Json&)> answer) const;
    // Every record: {"kind": ..., and its fields}.
    void record(Json entry) { events_.push_back(std::move(entry)); }
    const std::vector<Json>& events() const { return events_; }

private:
    static Json readConfigFile();

    bool started_ = false;
    Json params_ = Json::object();
    std::vector<Json> events_;
};

}  // namespace platform
