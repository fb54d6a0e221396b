/*
 * Answers posts and logins with the stored response code through callbacks posted to the main run
 * loop, and records each post.
 */
#include "platform/services/ShareService.h"

#include "platform/foundation/Json.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

ShareService& ShareService::shared() { return *SharedInstance<ShareService>::get(); }

// The platforms argument is ignored; only a non-empty key counts as registered.
void ShareService::registerApp(const std::string& appKey, Json) { registered_ = !appKey.empty(); }

void ShareService::post(Post post, std::function<void(int)> answer) {
    posts_.push_back(std::move(post));
    // The code is read now, so a later setResponseCode does not change answers already posted.
    int code = responseCode_;
    RunLoop::main().post([answer = std::move(answer), code] {
        if (answer) answer(code);
    });
}

void ShareService::login(const std::string& platformName, std::function<void(int, const Json&)> answer) {
    Json account = {{"platformName", platformName}, {"userName", "Local player"}, {"usid", "local"},
                    {"accessToken", "local-access-token"}, {"iconURL", ""}};
    int code = responseCode_;
    RunLoop::main().post([answer = std::move(answer), code, account = std::move(account)] {
        // Any code other than 200 answers with an empty object instead of the account.
        if (answer) answer(code, code == 200 ? account : Json::object());
    });
}

}  // namespace platform
