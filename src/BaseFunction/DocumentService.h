#pragma once

#include <optional>
#include <string>
#include <vector>

// The documents folder and its sub-folders: "GD" (downloaded dungeon and monster data), "Share"
// and the image cache under Share/AppData/DocHtml/HttpImages. Text files are written atomically;
// a file name handed in must be one plain path component, anything else is refused.
class DocumentService {
public:
    DocumentService();

    std::optional<std::string> userName;
    std::string docPath;   // the documents folder
    std::string sharePath; // docPath/Share, set by initPath
    std::string dbPath;    // docPath/GD, set by initPath

    // Sets the share and data folders and creates the data folder "GD" when missing.
    void initPath();
    void initDocFiles();
    const std::string& getDbPath() const { return dbPath; }
    // The database file of the database service inside the data folder.
    std::string getGameDbPath() const;

    // Creates the folder with its missing parents when nothing exists at the path; errors are ignored.
    static void createDirectory(const std::string& path);
    // Copies every entry of the source into the destination, sub-folders recursively, keeping items
    // that already exist; an empty argument does nothing; errors are ignored.
    static void copyDirectory(const std::string& sourcePath, const std::string& destPath);

    // Writes the text to that file of the documents folder, replacing it atomically.
    bool saveStringFile(const std::string& fileName, const std::string& content) const;
    std::optional<std::string> getStringFile(const std::string& fileName) const;

    std::string getHtmlPath() const;
    std::string getHtmlImagePath() const;
    bool checkHttpImage(const std::string& name) const;
    // The cache file of an image name; nothing for a name that is not one plain path component.
    std::optional<std::string> httpImageFile(const std::string& name) const;
    // Creates the image cache folder (the images themselves are encoded by the UI framework).
    void prepareHttpImageFolder() const;

    // Whether an image saved to this path is written as JPEG (extension "jpg" in any letter case)
    // rather than PNG; the bytes are written with platform::Files::writeAtomically.
    static bool isJpegPath(const std::string& path);

private:
    static std::optional<std::string> fileInFolder(const std::string& folder, const std::string& name);
};
