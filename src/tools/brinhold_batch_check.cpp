// brinhold-batch-check: a layer's sources compile in batches of any grouping only while no two of them
// give one file-scope name (see tools/batchcheck/FileScopeNames.h). Each LIST names one layer's sources,
// a path a line (the configure run writes one per layer beside its batches); the layer is named after
// the list. Prints every name two files of one layer give.
// Exit status: 0 none repeats, 1 some do, 2 wrong use or an unreadable file.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/batchcheck/FileScopeNames.h"
#include "tools/batchcheck/SourceTokens.h"

namespace {

struct GivenName {
    std::string file;
    FileScopeName name;
};

bool readText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return in.good() || in.eof();
}

// Repeats only where the declarations differ: one `using` or alias written alike everywhere names one thing.
bool repeats(const std::vector<GivenName>& given)
{
    for (const auto& other : given) {
        if (other.file != given.front().file
            && (other.name.declaration.empty() || other.name.declaration != given.front().name.declaration))
            return true;
    }
    return false;
}

// The names one layer's files give twice, reported; false when a file cannot be read.
bool checkLayer(const std::string& listPath, int& repeated)
{
    std::ifstream list(listPath);
    if (!list) {
        std::cerr << "brinhold-batch-check: cannot read " << listPath << "\n";
        return false;
    }
    const std::string layer = std::filesystem::path(listPath).stem().string();
    std::map<std::string, std::vector<GivenName>> byName;
    for (std::string file; std::getline(list, file);) {
        if (file.empty())
            continue;
        std::string source;
        if (!readText(file, source)) {
            std::cerr << "brinhold-batch-check: cannot read " << file << " (named by " << listPath << ")\n";
            return false;
        }
        for (auto& name : FileScopeNames::of(SourceTokens::of(source)))
            byName[name.name].push_back({file, std::move(name)});
    }
    for (const auto& [name, given] : byName) {
        if (!repeats(given))
            continue;
        ++repeated;
        std::cout << layer << ": file-scope name " << name << " is given by";
        for (const auto& each : given)
            std::cout << "\n  " << each.file << ":" << each.name.line << " (" << each.name.kind << ")";
        std::cout << "\n";
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: brinhold-batch-check LIST...\n";
        return 2;
    }
    int repeated = 0;
    for (int i = 1; i < argc; ++i) {
        if (!checkLayer(argv[i], repeated))
            return 2;
    }
    if (repeated > 0) {
        std::cout << repeated << " file-scope names repeat within a layer: a batch holding both files would not "
                     "compile. Rename one of each.\n";
        return 1;
    }
    return 0;
}
