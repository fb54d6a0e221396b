#pragma once

// Told about a popup's buttons and its closing; both operations are optional (empty by default).
class InfoViewDelegate {
public:
    virtual ~InfoViewDelegate() = default;
    virtual void onInfoButton(int button, int index) {}
    virtual void onInfoViewClosed() {}
};
