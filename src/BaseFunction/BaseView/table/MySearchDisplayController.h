#pragma once

#include "platform/ui/SearchDisplayController.h"

// Keeps the navigation bar hidden whenever the search turns on or off.
class MySearchDisplayController : public platform::SearchDisplayController {
public:
    void setActive(bool active, bool animated) override;
};
