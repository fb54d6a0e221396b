// brinhold-data: makes and inspects the game's encrypted data.
//   encrypt IN OUT      encrypts a plain data file under the data-file password
//   decrypt IN OUT      the reverse
//   check FILE CLASS    builds the (encrypted or plain) data file as CLASS and says what is lost
//   dump DATA_DIR KEY   prints the decrypted JSON of a saved entry of a player's data folder
// Exit status: 0 done, 1 failed, 2 wrong use.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithClass.h"
#include "model/GameBase.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

namespace {

// Reports to stderr and returns 1, so a command can end with return fail(...) and exit with status
// 1.
int fail(const std::string& message)
{
    std::cerr << "brinhold-data: " << message << "\n";
    return 1;
}

// Returns 2, the exit status for wrong use.
int usage()
{
    std::cerr << "usage: brinhold-data encrypt IN OUT\n"
                 "       brinhold-data decrypt IN OUT\n"
                 "       brinhold-data check FILE CLASS\n"
                 "       brinhold-data dump DATA_DIR KEY\n";
    return 2;
}

// Missing parent directories are created first. Their error is ignored because writeAtomically's
// result is what gets reported.
bool writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::error_code ignored;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ignored);
    return platform::Files::writeAtomically(path, text);
}

int encrypt(const std::string& in, const std::string& out)
{
    auto plain = platform::Files::read(in);
    if (!plain)
        return fail("cannot read " + in);
    // A failure to encrypt is reported the same way as a failure to write.
    auto encrypted = AppDataHelper::getEncryptString(*plain);
    if (!encrypted || !writeFile(out, *encrypted))
        return fail("cannot write " + out);
    return 0;
}

int decrypt(const std::string& in, const std::string& out)
{
    auto text = platform::Files::read(in);
    if (!text)
        return fail("cannot read " + in);
    auto plain = AppDataHelper::getDecryptString(*text);
    if (!plain)
        return fail(in + " does not open under the data-file password");
    if (!writeFile(out, *plain))
        return fail("cannot write " + out);
    return 0;
}

// The values a class may drop when it builds its dictionary: null, false, an empty string, or a
// number that is zero after narrowing to float. Empty arrays and objects do not count.
bool isNothing(const Json& value)
{
    return value.is_null() || (value.is_number() && static_cast<float>(value.get<double>()) == 0.0f) ||
           (value.is_boolean() && !value.get<bool>()) || (value.is_string() && value.get<std::string>().empty());
}

// What the source holds that the built object does not give back (zero values may drop out).
void compare(const Json& source, const Json& built, const std::string& path, std::vector<std::string>& problems)
{
    // Only the source's keys are checked, so keys the built object adds are not reported. A key
    // missing from the build is a problem unless its value is nothing.
    if (source.is_object() && built.is_object()) {
        for (const auto& [key, value] : source.items()) {
            auto found = built.find(key);
            if (found != built.end())
                compare(value, *found, path + "." + key, problems);
            else if (!isNothing(value))
                problems.push_back(path + "." + key + ": not kept by the class");
        }
    } else if (source.is_array() && built.is_array()) {
        // Arrays of different length are reported once, and their common prefix is then compared
        // element by element.
        if (source.size() != built.size())
            problems.push_back(path + ": " + std::to_string(source.size()) + " elements, " +
                               std::to_string(built.size()) + " kept");
        for (size_t i = 0; i < std::min(source.size(), built.size()); ++i)
            compare(source[i], built[i], path + "[" + std::to_string(i) + "]", problems);
    } else if (source.is_number() && built.is_number()) {
        // A number counts as kept if it matches exactly or after narrowing both sides to float.
        // 0.1 read back through a float as 0.10000000149 passes.
        if (source.get<double>() != built.get<double>() &&
            static_cast<float>(source.get<double>()) != static_cast<float>(built.get<double>()))
            problems.push_back(path + ": " + source.dump() + " read as " + built.dump());
    } else if (source != built) {
        problems.push_back(path + ": " + source.dump() + " read as " + built.dump());
    }
}

int check(const std::string& file, const std::string& className)
{
    auto text = platform::Files::read(file);
    if (!text)
        return fail("cannot read " + file);
    if (!VorlithClass::named(className))
        return fail("no class named " + className);
    // Decryption is tried first; only when it fails is the file read as plain text.
    auto plain = AppDataHelper::getDecryptString(*text);
    const bool encrypted = plain.has_value();
    // With exceptions turned off, bad JSON parses to a discarded value, which the object test
    // below rejects.
    Json source = Json::parse(encrypted ? *plain : *text, nullptr, false);
    if (!source.is_object())
        return fail(file + (encrypted ? ": decrypted text is not a JSON object"
                                      : ": neither opens under the data-file password nor is a JSON object"));

    std::vector<std::string> problems;
    // Log lines written while the class is built and compared are counted as problems. The sink is
    // cleared afterwards, so output after that is not captured.
    platform::Log::setSink([&problems](platform::Log::Level, std::string_view line) { problems.emplace_back(line); });
    auto object = GameBase::genLocalObjectFromString(className, source.dump());
    Json built = object ? object->toDictionary() : Json();
    compare(source, built, className, problems);
    platform::Log::setSink({});

    std::cout << file << (encrypted ? " (encrypted)" : " (plain)") << " as " << className << ": "
              << (problems.empty() ? "ok" : std::to_string(problems.size()) + " problem(s)") << "\n";
    for (const auto& problem : problems)
        std::cout << "  " << problem << "\n";
    return problems.empty() ? 0 : 1;
}

int dump(const std::string& dataDir, const std::string& key)
{
    // The store file must exist before the data folder is pointed at it.
    if (!std::filesystem::exists(std::filesystem::path(dataDir) / "store.sqlite"))
        return fail("no key/value store in " + dataDir);
    platform::Paths::setDataDir(dataDir);
    auto text = AppDataHelper::readGameDataString(key);
    if (!text)
        return fail("no readable entry \"" + key + "\" in " + dataDir);
    Json parsed = Json::parse(*text, nullptr, false);
    // Text that is not JSON is printed as it was read; JSON is printed with two-space indentation.
    std::cout << (parsed.is_discarded() ? *text : parsed.dump(2)) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Every command takes exactly two arguments.
    if (argc != 4)
        return usage();
    const std::string command = argv[1];
    // dump runs before the data folder is set to the bundle root, because it points the data
    // folder at the player's folder itself.
    if (command == "dump")
        return dump(argv[2], argv[3]);
    // Data files are made from the bundle's settings alone, never from a player's overrides.
    platform::Paths::setDataDir(platform::Bundle::main().root());
    if (command == "encrypt")
        return encrypt(argv[2], argv[3]);
    if (command == "decrypt")
        return decrypt(argv[2], argv[3]);
    if (command == "check")
        return check(argv[2], argv[3]);
    // An unknown command is reported as wrong use.
    return usage();
}
