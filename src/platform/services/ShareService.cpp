#include "platform/services/ShareService.h"

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

ShareService& ShareService::shared() { return *SharedInstance<ShareService>::get(); }

void ShareService::registerApp(const std::string& appKey, Json) { registered_ = !appKey.empty(); }

void ShareService::post(Post post, std::function<void(int)> answer) {
    posts_.push_back(std::move(post));
    int code = responseCode_;
    RunLoop::main().post([answer = std::move(answer), code] {
        if (answer) answer(code);
    });
}

}  // namespace platform
