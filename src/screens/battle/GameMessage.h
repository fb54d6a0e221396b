#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PopViewBase;

// The battle screens' message boxes over the navigation view: style 1 Sure and Cancel, 2 Sure only,
// 3 a crystal cost; the callback gets 1 for Sure and 2 otherwise.
class GameMessage {
public:
    static std::shared_ptr<PopViewBase> show(const std::string& text, int32_t token, int32_t style, int32_t tag,
                                             std::function<void(int)> callBack);
};
