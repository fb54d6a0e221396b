#pragma once

#include <memory>
#include <optional>
#include <string>

// Whether the game's static data can be read: every data file must be in the bundle, open under the
// data-file password and hold a JSON object. Without it the game does not start, and the player is
// never saved: a save made from empty tables would write over the real one.
class StaticDataCheck {
public:
    static std::shared_ptr<StaticDataCheck> shareInstance();

    // Reads every data file; answers the first that cannot be read (also remembered), or nothing.
    std::optional<std::string> check();
    // A loader found the file unreadable.
    void fileUnreadable(const std::string& name);
    // The first unreadable file seen, if any.
    std::optional<std::string> unreadableFile() const { return unreadable_; }

private:
    std::optional<std::string> unreadable_;
};
