/*
 * Reads members of server answers so callers can tell a missing key from a null value. member
 * answers a non-object and an absent key alike with one shared discarded value, and text and list
 * build on it.
 */
#include "net/ServerReply.h"

const Json& ServerReply::member(const Json& dic, std::string_view key) {
    static const Json missing(Json::value_t::discarded);
    if (!dic.is_object()) return missing;
    auto found = dic.find(key);
    return found == dic.end() ? missing : *found;
}

std::string ServerReply::text(const Json& dic, std::string_view key) {
    const Json& value = member(dic, key);
    if (value.is_string()) return value.get<std::string>();
    // A number is given as its JSON text, so 7 reads "7"; null, booleans, objects and lists all
    // read "".
    if (value.is_number()) return value.dump();
    return {};
}

const Json& ServerReply::list(const Json& dic, std::string_view key) {
    static const Json empty = Json::array();
    const Json& value = member(dic, key);
    return value.is_array() ? value : empty;
}
