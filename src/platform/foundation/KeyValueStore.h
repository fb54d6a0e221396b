#pragma once

#include "platform/foundation/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The player's key/value data: one SQLite database in WAL mode with synchronous commits. Every write
// is one transaction, so a crash leaves each entry old or new, never torn. Safe from any thread
// (one connection behind a lock). Failures answer false / nothing and are logged by key, never by value.
class KeyValueStore {
public:
    enum class Kind { text = 0, integer = 1, real = 2, boolean = 3, json = 4 };

    // A write held back while its thread holds the store's writes: the value to store, or none for a
    // removal (of every key that starts with `key` when `prefix`).
    struct HeldWrite {
        std::string key;
        Kind kind = Kind::text;
        std::optional<Json> value;
        bool prefix = false;
    };
    using HeldWrites = std::vector<HeldWrite>;

    // While a Hold lives, the writes of the thread that made it wait in memory, where that thread's
    // reads see them. A save made meanwhile takes them into its own transaction (takeHeldWrites), so
    // values kept beside the saved game change together with it; what no save took is written when
    // the hold ends. Holds nest; a thread's hold while another thread holds holds nothing.
    class Hold {
    public:
        explicit Hold(KeyValueStore& store);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        KeyValueStore& store_;
        bool holding_ = false;
    };

    // The store of the player's data folder, <dataDir>/store.sqlite.
    static KeyValueStore& standard();
    static std::shared_ptr<KeyValueStore> open(const std::filesystem::path& path);

    KeyValueStore();  // opens the standard store
    explicit KeyValueStore(const std::filesystem::path& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool isOpen() const;
    const std::filesystem::path& path() const { return path_; }

    bool setString(const std::string& key, std::string_view value);
    bool setInteger(const std::string& key, int64_t value);
    bool setDouble(const std::string& key, double value);
    bool setBool(const std::string& key, bool value);
    bool setJson(const std::string& key, const Json& value);
    // Text entries (key, value) written in one transaction, with the held writes handed over: all of
    // them or, on failure, none.
    bool setStrings(const std::vector<std::pair<std::string, std::string>>& entries, const HeldWrites& held = {});
    // The writes this thread holds, handed over to be written with a save; empty when it holds none.
    HeldWrites takeHeldWrites();

    // Typed reads convert where the meaning is plain: an integer read of "42" or of true gives 42
    // and 1; text that is not a whole number in range gives nothing.
    std::optional<std::string> stringForKey(const std::string& key) const;
    std::optional<int64_t> integerForKey(const std::string& key) const;
    std::optional<double> doubleForKey(const std::string& key) const;
    std::optional<bool> boolForKey(const std::string& key) const;
    // Any entry as JSON: a JSON entry parsed, a scalar entry as its JSON value.
    std::optional<Json> jsonForKey(const std::string& key) const;

    bool contains(const std::string& key) const;
    bool remove(const std::string& key);
    bool removeWithPrefix(const std::string& prefix);
    std::vector<std::string> allKeys() const;

private:
    // Runs one statement with its parameters bound by the caller; each row goes to onRow.
    // The caller holds mutex_.
    bool run(const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
             const std::function<void(sqlite3_stmt*)>& onRow, const std::string& what) const;
    bool write(const std::string& key, Kind kind, Json value);
    bool removeMatching(const std::string& pattern, bool prefix);
    // The statements alone; the caller holds mutex_.
    bool upsert(const std::string& key, Kind kind, const Json& value);
    bool erase(const std::string& pattern, bool prefix);
    bool apply(const HeldWrite& write);
    // Whether this thread holds the writes; the caller holds mutex_.
    bool holdsHere() const;
    // What this thread's held writes say of the key: a value, a removal (an empty value), or nothing
    // when they do not touch it. The caller holds mutex_.
    std::optional<std::optional<Json>> heldEntry(const std::string& key) const;
    sqlite3_stmt* cachedStatement(const char* sql) const;
    bool openDatabase();

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    mutable std::unordered_map<const char*, sqlite3_stmt*> statements_;  // keyed by the SQL literal
    std::thread::id holder_;
    int holdDepth_ = 0;
    HeldWrites held_;
};

}  // namespace platform
