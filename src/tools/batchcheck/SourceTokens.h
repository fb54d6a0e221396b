#pragma once

#include <string>
#include <vector>

// The tokens of a C++ source as the compiler proper sees their shape: comments and preprocessor lines
// dropped, every string literal one "\"\"" token and every character literal one "''" token, "::" and
// "->" one token each, every other punctuation character a token of its own (so ">>" closes two
// template argument lists).
struct SourceToken {
    std::string text;
    int line = 0;
};

class SourceTokens {
public:
    static std::vector<SourceToken> of(const std::string& source);
};
