#pragma once

#include <string>

#include "net/entities/BHHead.h"

// A head sold by the game server.
class BHWebHead : public BHHead {
public:
    std::string name;
    int32_t price = 0;  // crystals
    std::string identify;
    int32_t type = 0;

    // The stored address, or the head-image host's "head/<id>.png" when none is stored.
    std::string url() const;
    void setUrl(std::string url) { url_ = std::move(url); }
    bool isCurrentHead() const override;

private:
    std::string url_;
};
