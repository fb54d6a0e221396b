/*
 * Stores typed key/value entries in one SQLite table, each row holding the key, a Kind number and
 * the value bound in a matching SQLite type. Each read or write takes mutex_ and reaches SQLite
 * through run, which fetches a cached prepared statement, binds, steps and resets it. While a
 * thread holds a Hold, its writes and removals queue in held_ instead of the database, and that
 * thread's reads consult held_ first. The queue reaches the database through setStrings, when the
 * outermost hold ends or after takeHeldWrites hands it to a caller. Typed getters read through
 * jsonForKey and convert.
 */
#include "platform/foundation/KeyValueStore.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PrivateFolder.h"
#include "platform/foundation/SharedInstance.h"

#include <charconv>
#include <cmath>
#include <set>
#include <utility>
#include <sqlite3.h>

namespace platform {

namespace {
// ?1 in deletePrefixSql is bound once and used twice, so a key matches when its first length(?1)
// characters equal the pattern.
constexpr const char* selectSql = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr const char* upsertSql = "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* deleteSql = "DELETE FROM entries WHERE key = ?1";
constexpr const char* deletePrefixSql = "DELETE FROM entries WHERE substr(key, 1, length(?1)) = ?1";
constexpr const char* keysSql = "SELECT key FROM entries ORDER BY key";
constexpr const char* beginSql = "BEGIN IMMEDIATE";
constexpr const char* commitSql = "COMMIT";
constexpr const char* rollbackSql = "ROLLBACK";

std::string columnText(sqlite3_stmt* statement, int column)
{
    // The byte count is read after the text so it matches the text form, and text with embedded
    // zero bytes keeps its full length; a NULL column gives an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at bind time, so temporaries such as the dump in
    // upsert may end before the statement is stepped.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The whole text as a number, or nothing (trailing characters, out of range, empty).
template<class Number>
std::optional<Number> parseNumber(const std::string& text)
{
    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // end must reach the end of the text, so "42abc" gives nothing rather than 42.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}
}  // namespace

KeyValueStore& KeyValueStore::standard() { return *SharedInstance<KeyValueStore>::get(); }

std::shared_ptr<KeyValueStore> KeyValueStore::open(const std::filesystem::path& path)
{
    auto store = std::make_shared<KeyValueStore>(path);
    return store->isOpen() ? store : nullptr;
}

KeyValueStore::KeyValueStore() : KeyValueStore(Paths::dataDir() / "store.sqlite") {}

KeyValueStore::KeyValueStore(const std::filesystem::path& path) : path_(path)
{
    // When opening fails the handle may still be set, so it is closed and cleared; isOpen then
    // reports false and run refuses every statement.
    if (!openDatabase()) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

KeyValueStore::~KeyValueStore()
{
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

bool KeyValueStore::openDatabase()
{
    // SQLite gives the write-ahead log and its index the database file's permissions.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto file = path_;
        file += suffix;
        // The main file is always passed to PrivateFolder::createFile before SQLite opens it; the
        // -wal and -shm files only when they already exist.
        if (*suffix == 0 || std::filesystem::exists(file)) PrivateFolder::createFile(file);
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::error("cannot open the store " + path_.string() + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        return false;
    }
    // Waits up to five seconds on a lock held by another connection before a statement reports
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
    char* message = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        Log::error("cannot prepare the store " + path_.string() + ": " + (message ? message : ""));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool KeyValueStore::isOpen() const
{
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

sqlite3_stmt* KeyValueStore::cachedStatement(const char* sql) const
{
    // Lookup compares the SQL pointers, not their text, so callers pass the named constants above;
    // the same text from another pointer would be prepared and cached again.
    auto found = statements_.find(sql);
    if (found != statements_.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    // A failed prepare is not cached, so the next call tries again.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    statements_.emplace(sql, statement);
    return statement;
}

bool KeyValueStore::run(const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
                        const std::function<void(sqlite3_stmt*)>& onRow, const std::string& what) const
{
    sqlite3_stmt* statement = db_ ? cachedStatement(sql) : nullptr;
    if (!statement) {
        Log::error("store " + path_.string() + ": cannot " + what + (db_ ? std::string(": ") + sqlite3_errmsg(db_) : ""));
        return false;
    }
    bind(statement);
    int result;
    // A step ending in anything but SQLITE_DONE, such as SQLITE_BUSY after the timeout, counts as
    // failure even when rows already reached onRow.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        if (onRow)
            onRow(statement);
    bool ok = result == SQLITE_DONE;
    if (!ok)
        Log::error("store " + path_.string() + ": cannot " + what + ": " + sqlite3_errmsg(db_));
    // Resetting and clearing bindings leaves the cached statement ready for its next user and
    // releases the copied parameter text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

KeyValueStore::Hold::Hold(KeyValueStore& store) : store_(store)
{
    std::lock_guard lock(store_.mutex_);
    // The first hold on an idle store claims it for this thread. A hold from another thread while
    // it is claimed leaves holding_ false and has no effect, and nested holds on the claiming
    // thread only deepen the count.
    if (store_.holdDepth_ == 0)
        store_.holder_ = std::this_thread::get_id();
    if (store_.holder_ != std::this_thread::get_id())
        return;
    ++store_.holdDepth_;
    holding_ = true;
}

KeyValueStore::Hold::~Hold()
{
    if (!holding_)
        return;
    HeldWrites rest;
    {
        std::lock_guard lock(store_.mutex_);
        // Only the outermost hold flushes: held_ is taken under the lock but written after it is
        // released, because setStrings locks mutex_ itself and a std::mutex cannot be locked twice
        // by one thread.
        if (--store_.holdDepth_ == 0)
            rest = std::exchange(store_.held_, {});
    }
    if (!rest.empty())
        store_.setStrings({}, rest);
}

bool KeyValueStore::holdsHere() const { return holdDepth_ > 0 && holder_ == std::this_thread::get_id(); }

std::optional<std::optional<Json>> KeyValueStore::heldEntry(const std::string& key) const
{
    if (!holdsHere())
        return std::nullopt;
    // Newest first, so the latest write on the key wins: with a held set of "a.x" followed by a
    // prefix removal of "a.", a read of "a.x" gets the removal and answers empty without asking
    // the database.
    for (auto write = held_.rbegin(); write != held_.rend(); ++write)
        if (write->prefix ? key.starts_with(write->key) : key == write->key)
            return write->value;
    return std::nullopt;
}

KeyValueStore::HeldWrites KeyValueStore::takeHeldWrites()
{
    std::lock_guard lock(mutex_);
    return holdsHere() ? std::exchange(held_, {}) : HeldWrites{};
}

bool KeyValueStore::write(const std::string& key, Kind kind, Json value)
{
    std::lock_guard lock(mutex_);
    // While this thread holds, the write is queued and reported as done; whether it succeeds is
    // known only when the queue is written.
    if (holdsHere()) {
        held_.push_back({key, kind, std::move(value), false});
        return true;
    }
    return upsert(key, kind, value);
}

bool KeyValueStore::upsert(const std::string& key, Kind kind, const Json& value)
{
    return run(
        upsertSql,
        [&](sqlite3_stmt* statement) {
            bindText(statement, 1, key);
            sqlite3_bind_int(statement, 2, static_cast<int>(kind));
            switch (kind) {
            case Kind::text: bindText(statement, 3, value.get_ref<const std::string&>()); break;
            case Kind::integer: sqlite3_bind_int64(statement, 3, value.get<int64_t>()); break;
            case Kind::real: sqlite3_bind_double(statement, 3, value.get<double>()); break;
            case Kind::boolean: sqlite3_bind_int(statement, 3, value.get<bool>() ? 1 : 0); break;
            // JSON is saved as compact text; error_handler_t::replace swaps invalid UTF-8 in
            // strings for a replacement character instead of throwing.
            case Kind::json: bindText(statement, 3, value.dump(-1, ' ', false, Json::error_handler_t::replace)); break;
            }
        },
        nullptr, "write " + key);
}

bool KeyValueStore::erase(const std::string& pattern, bool prefix)
{
    return run(prefix ? deletePrefixSql : deleteSql, [&](sqlite3_stmt* statement) { bindText(statement, 1, pattern); }, nullptr,
               prefix ? "remove entries starting with " + pattern : "remove " + pattern);
}

bool KeyValueStore::apply(const HeldWrite& write)
{
    return write.value ? upsert(write.key, write.kind, *write.value) : erase(write.key, write.prefix);
}

bool KeyValueStore::setString(const std::string& key, std::string_view value)
{
    return write(key, Kind::text, Json(std::string(value)));
}

bool KeyValueStore::setInteger(const std::string& key, int64_t value) { return write(key, Kind::integer, Json(value)); }

bool KeyValueStore::setDouble(const std::string& key, double value) { return write(key, Kind::real, Json(value)); }

bool KeyValueStore::setBool(const std::string& key, bool value) { return write(key, Kind::boolean, Json(value)); }

bool KeyValueStore::setJson(const std::string& key, const Json& value) { return write(key, Kind::json, value); }

bool KeyValueStore::setStrings(const std::vector<std::pair<std::string, std::string>>& entries, const HeldWrites& held)
{
    std::lock_guard lock(mutex_);
    const auto noBinding = [](sqlite3_stmt*) {};
    // Every write below shares one transaction: the first failure stops the rest through the &&
    // chain, and that failure or a failed commit leads to a rollback, so none of them remain.
    if (!run(beginSql, noBinding, nullptr, "begin a transaction"))
        return false;
    bool written = true;
    for (const auto& [key, text] : entries)
        written = written && upsert(key, Kind::text, Json(text));
    for (const auto& heldWrite : held)
        written = written && apply(heldWrite);
    if (written && run(commitSql, noBinding, nullptr, "commit a transaction"))
        return true;
    run(rollbackSql, noBinding, nullptr, "roll back a transaction");
    return false;
}

std::optional<Json> KeyValueStore::jsonForKey(const std::string& key) const
{
    std::optional<Json> found;
    std::lock_guard lock(mutex_);
    // A held write or removal answers for the key before the database is read; a held removal
    // returns an empty value.
    if (auto held = heldEntry(key))
        return *held;
    run(
        selectSql, [&](sqlite3_stmt* statement) { bindText(statement, 1, key); },
        [&](sqlite3_stmt* statement) {
            // The Kind column decides how the value column is read; a kind number outside the enum
            // matches no case and the key reads as absent, as does a JSON entry that fails to
            // parse.
            switch (static_cast<Kind>(sqlite3_column_int(statement, 0))) {
            case Kind::text: found = columnText(statement, 1); break;
            case Kind::integer: found = static_cast<int64_t>(sqlite3_column_int64(statement, 1)); break;
            case Kind::real: found = sqlite3_column_double(statement, 1); break;
            case Kind::boolean: found = sqlite3_column_int(statement, 1) != 0; break;
            case Kind::json: {
                Json parsed = Json::parse(columnText(statement, 1), nullptr, false);
                if (parsed.is_discarded())
                    Log::error("store entry " + key + " holds unreadable JSON");
                else
                    found = std::move(parsed);
                break;
            }
            }
        },
        "read " + key);
    return found;
}

std::optional<std::string> KeyValueStore::stringForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

std::optional<int64_t> KeyValueStore::integerForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer() || value->is_boolean())
        return value->is_boolean() ? int64_t(value->get<bool>()) : value->get<int64_t>();
    if (value->is_number_float()) {
        // The fraction is cut toward zero, so 3.9 reads as 3 and -3.9 as -3.
        double number = value->get<double>();
        // Only values that fit: converting an out-of-range double is undefined.
        if (std::isfinite(number) && number > -9.2e18 && number < 9.2e18)
            return static_cast<int64_t>(number);
        return std::nullopt;
    }
    // A stored text "42" parses to 42, but "42.5" or " 42" give nothing.
    if (value->is_string())
        return parseNumber<int64_t>(value->get<std::string>());
    return std::nullopt;
}

std::optional<double> KeyValueStore::doubleForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return value->get<double>();
    if (value->is_boolean())
        return value->get<bool>() ? 1.0 : 0.0;
    // Text goes through from_chars, so "2.5" and "1e3" parse but surrounding spaces do not.
    if (value->is_string())
        return parseNumber<double>(value->get<std::string>());
    return std::nullopt;
}

std::optional<bool> KeyValueStore::boolForKey(const std::string& key) const
{
    auto value = jsonForKey(key);
    if (!value)
        return std::nullopt;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_number())
        return value->get<double>() != 0;
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        // Text counts only in these exact spellings; "Yes" or "TRUE" gives nothing.
        if (text == "YES" || text == "yes" || text == "true" || text == "1")
            return true;
        if (text == "NO" || text == "no" || text == "false" || text == "0")
            return false;
    }
    return std::nullopt;
}

bool KeyValueStore::contains(const std::string& key) const
{
    bool found = false;
    std::lock_guard lock(mutex_);
    // A held value makes the key present and a held removal absent, whatever the database holds.
    if (auto held = heldEntry(key))
        return held->has_value();
    run(
        selectSql, [&](sqlite3_stmt* statement) { bindText(statement, 1, key); },
        [&](sqlite3_stmt*) { found = true; }, "read " + key);
    return found;
}

bool KeyValueStore::remove(const std::string& key) { return removeMatching(key, false); }

bool KeyValueStore::removeWithPrefix(const std::string& prefix) { return removeMatching(prefix, true); }

bool KeyValueStore::removeMatching(const std::string& pattern, bool prefix)
{
    std::lock_guard lock(mutex_);
    if (holdsHere()) {
        // A removal is queued as a HeldWrite without a value, which apply and heldEntry read as a
        // removal.
        held_.push_back({pattern, Kind::text, std::nullopt, prefix});
        return true;
    }
    return erase(pattern, prefix);
}

std::vector<std::string> KeyValueStore::allKeys() const
{
    std::set<std::string> keys;
    std::lock_guard lock(mutex_);
    run(
        keysSql, [](sqlite3_stmt*) {}, [&](sqlite3_stmt* statement) { keys.insert(columnText(statement, 0)); },
        "list keys");
    // Held writes are replayed in the order made, so a key set after its prefix was removed still
    // appears.
    if (holdsHere())
        for (const auto& write : held_) {
            if (write.value)
                keys.insert(write.key);
            else if (!write.prefix)
                keys.erase(write.key);
            else
                std::erase_if(keys, [&](const std::string& key) { return key.starts_with(write.key); });
        }
    return {keys.begin(), keys.end()};
}

}  // namespace platform
