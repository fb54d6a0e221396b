/*
 * Turns C++ source text into SourceToken values in one pass over the characters. tokens() handles
 * newlines, whitespace and preprocessor lines itself and hands every other character to token().
 * token() consumes one token's worth of text and emits it, or emits nothing for a comment. Two
 * pieces of state run alongside the cursor `_at`. `_line` must be bumped by every routine that
 * steps over a newline. `_lineStart` stays true until the first token of a line, so that only a #
 * in that position begins a directive.
 */
#include "tools/batchcheck/SourceTokens.h"

#include <cctype>

namespace {

bool startsIdentifier(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool continuesIdentifier(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Lexer {
public:
    explicit Lexer(const std::string& source)
        : _source(source)
    {
    }

    std::vector<SourceToken> tokens()
    {
        while (_at < _source.size()) {
            const char c = _source[_at];
            if (c == '\n') {
                ++_line;
                ++_at;
                // _lineStart stays true across spaces and tabs, so an indented # still starts a
                // directive.
                _lineStart = true;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++_at;
            } else if (c == '#' && _lineStart) {
                skipDirective();
            } else {
                _lineStart = false;
                token(c);
            }
        }
        return std::move(_tokens);
    }

private:
    // Past the end it returns '\0', which matches no character the callers test for.
    char peek(size_t ahead = 1) const { return _at + ahead < _source.size() ? _source[_at + ahead] : '\0'; }

    void emit(std::string text, int line) { _tokens.push_back({std::move(text), line}); }

    // Skips up to and including `end`, counting the lines passed.
    void skipPast(const std::string& end)
    {
        // If end is not found, the skip runs to the end of the source, as for an unterminated
        // comment.
        const size_t found = _source.find(end, _at);
        const size_t stop = found == std::string::npos ? _source.size() : found + end.size();
        for (; _at < stop; ++_at)
            _line += _source[_at] == '\n';
    }

    void skipDirective()
    {
        // Stops on the newline without consuming it, so tokens() counts that line and sets
        // _lineStart.
        while (_at < _source.size() && _source[_at] != '\n') {
            // A backslash-newline continues the directive: the newline is counted and both
            // characters are skipped.
            if (_source[_at] == '\\' && peek() == '\n') {
                ++_line;
                ++_at;
            } else if (_source[_at] == '/' && peek() == '*') {
                skipPast("*/");
                continue;
            }
            ++_at;
        }
    }

    // A quoted literal with backslash escapes, from its opening quote.
    void skipQuoted(char quote)
    {
        for (++_at; _at < _source.size() && _source[_at] != quote; ++_at) {
            if (_source[_at] == '\\')
                ++_at;
            else if (_source[_at] == '\n')
                ++_line; // unterminated: the compiler will say so
        }
        ++_at;
    }

    void token(char c)
    {
        // The token keeps the line it starts on, even when a literal or comment runs over several
        // lines.
        const int line = _line;
        if (c == '/' && peek() == '/') {
            const size_t end = _source.find('\n', _at); // the newline ends the line as usual
            _at = end == std::string::npos ? _source.size() : end;
        } else if (c == '/' && peek() == '*') {
            skipPast("*/");
        } else if (startsIdentifier(c)) {
            const size_t start = _at;
            while (_at < _source.size() && continuesIdentifier(_source[_at]))
                ++_at;
            const std::string word = _source.substr(start, _at - start);
            const char next = _at < _source.size() ? _source[_at] : '\0';
            // For R"xy(...)xy" the delimiter is the text between the quote and the (, here xy. The
            // literal ends only at )xy", so any quotes or parentheses inside it are stepped over.
            if (next == '"' && (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
                const size_t open = _source.find('(', _at);
                const std::string delimiter = _source.substr(_at + 1, open - _at - 1);
                skipPast(")" + delimiter + "\"");
                emit("\"\"", line);
            } else if ((next == '"' || next == '\'') && (word == "u8" || word == "u" || word == "U" || word == "L")) {
                skipQuoted(next);
                emit(next == '"' ? "\"\"" : "''", line);
            } else {
                emit(word, line);
            }
        } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && std::isdigit(static_cast<unsigned char>(peek())))) {
            const size_t start = _at;
            while (_at < _source.size()) {
                const char d = _source[_at];
                const char before = _at > start ? _source[_at - 1] : '\0';
                const bool exponentSign = (d == '+' || d == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P');
                if (!continuesIdentifier(d) && d != '.' && d != '\'' && !exponentSign)
                    break;
                ++_at;
            }
            emit(_source.substr(start, _at - start), line);
        } else if (c == '"' || c == '\'') {
            skipQuoted(c);
            emit(c == '"' ? "\"\"" : "''", line);
        } else if ((c == ':' && peek() == ':') || (c == '-' && peek() == '>')) {
            emit(_source.substr(_at, 2), line);
            _at += 2;
        } else {
            // Every other character, including each half of >> and <<, is a token of its own.
            emit(std::string(1, c), line);
            ++_at;
        }
    }

    // Held by reference, so the source must outlive the Lexer, as it does within SourceTokens::of.
    const std::string& _source;
    size_t _at = 0;
    int _line = 1;
    bool _lineStart = true;
    std::vector<SourceToken> _tokens;
};

} // namespace

std::vector<SourceToken> SourceTokens::of(const std::string& source) { return Lexer(source).tokens(); }
