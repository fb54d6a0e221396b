#pragma once

// The alchemy lab, asked by its recipe rows to lead the player elsewhere.
class AlchemistItemDelegate {
public:
    virtual ~AlchemistItemDelegate() = default;
    virtual void navigateMall() = 0;
    virtual void navigateField() = 0;
};
