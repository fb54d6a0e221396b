/*
 * Decides whether the offered version is newer than the running one by splitting both on dots into
 * integers and comparing them part by part.
 */
#include "net/VersionInfo.h"

#include <vector>

#include "BaseFunction/Extends.h"
#include "net/BHPlayerLink.h"

namespace {

std::vector<int32_t> parts(const std::string& version) {
    std::vector<int32_t> numbers;
    size_t start = 0;
    // The <= bound makes an empty string give [0] and a trailing dot add a final part. "1..3"
    // gives [1,0,3], and negative parts are clamped to 0.
    while (start <= version.size()) {
        size_t dot = std::min(version.find('.', start), version.size());
        numbers.push_back(std::max(0, Extends::getIntValueForKey(Json{{"v", version.substr(start, dot - start)}}, "v")));
        start = dot + 1;
    }
    return numbers;
}

}  // namespace

VersionInfo::VersionInfo() : AppVersionCode(BHPlayerLink::shared().appVersion()) {}

bool VersionInfo::checkUpdate() const {
    if (VersionCode.empty()) return false;
    auto offered = parts(VersionCode);
    auto running = parts(AppVersionCode);
    // "1.10" against "1.9" is newer because 10 > 9. "1.0" against "1" ties, since the missing part
    // counts 0, so the answer is false.
    for (size_t i = 0; i < std::max(offered.size(), running.size()); ++i) {
        int32_t a = i < offered.size() ? offered[i] : 0;
        int32_t b = i < running.size() ? running[i] : 0;
        if (a != b) return a > b;
    }
    return false;
}
