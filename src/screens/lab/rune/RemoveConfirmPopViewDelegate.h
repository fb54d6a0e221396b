#pragma once

// Told the answer of a rune removal confirmation.
class RemoveConfirmPopViewDelegate {
public:
    virtual ~RemoveConfirmPopViewDelegate() = default;
    virtual void onConfirmClick(bool yes) = 0;
};
