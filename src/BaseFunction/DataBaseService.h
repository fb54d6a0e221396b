#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// Access to one SQLite database file: a cache of server replies per key and key name, and a table
// of state marks. Values are bound as parameters and stored exactly as given. Until
// createDbController opens the file every query yields no rows.
class DataBaseService {
public:
    DataBaseService();
    ~DataBaseService();
    DataBaseService(const DataBaseService&) = delete;
    DataBaseService& operator=(const DataBaseService&) = delete;

    // Opens (creating when missing) the database file of the document service and its tables.
    bool createDbController();
    // Opens the database at the path; used by createDbController.
    bool openDatabase(const std::string& path);
    bool isOpen() const { return dbController_ != nullptr; }

    // Reads the province and city tables into a provinceList and stores its JSON text as the
    // document "province".
    void setCityInfo();

    static std::optional<std::string> getStringFromChar(const char* text);
    static std::string getDbString(const std::optional<std::string>& text);

    // The cached reply of a key (and key name when not empty), or nothing.
    std::optional<std::string> getDataByKey(int32_t key, const std::string& keyObj) const;
    // Every non-empty cached reply of a key (and key name when not empty), in row order.
    std::vector<std::string> getDataArrayByKey(int32_t key, const std::string& keyObj) const;
    // Replaces the cached reply of a key and key name, or adds it.
    void saveDataByKey(int32_t key, const std::string& keyObj, const std::string& httpUrl, const std::string& data);

    static bool checkDataTable(int32_t type) { return false; }
    static bool checkIsCache(int32_t type) { return false; }

    void saveState(const std::string& key, const std::string& keyName);
    bool checkExistState(const std::string& key, const std::string& keyName) const;

private:
    class Statement;

    sqlite3* dbController_ = nullptr;
};
