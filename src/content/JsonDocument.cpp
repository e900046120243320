#include "content/JsonDocument.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"

namespace {

// "line L, column C" of the byte at `offset` (counted from 1, as the parser reports it).
std::string lineAndColumn(const std::string& text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
        column = text[i] == '\n' ? 1 : column + 1;
        line += text[i] == '\n' ? 1 : 0;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own explanation, without its error code and position prefix ("[json.exception.parse_error.101]
// parse error at line 3, column 19: " or "[json.exception.out_of_range.406] ").
std::string syntaxProblem(const nlohmann::json::exception& error) {
    const std::string message = error.what();
    const std::size_t position = message.find(": ");
    if (position != std::string::npos) return message.substr(position + 2);
    const std::size_t code = message.find("] ");
    return code == std::string::npos ? message : message.substr(code + 2);
}

// Where the number that the parser could not hold stands: it quotes the number but gives no position.
std::string placeOfNumber(const std::string& text, const nlohmann::json::out_of_range& error) {
    const std::string message = error.what();
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open == std::string::npos || close <= open) return "$";
    const std::size_t at = text.find(message.substr(open + 1, close - open - 1));
    return at == std::string::npos ? "$" : lineAndColumn(text, at + 1);
}

// The first byte of `text` nested deeper than `limit` arrays and objects, if there is one; strings are skipped.
std::optional<std::size_t> tooDeep(const std::string& text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (inString) {
            if (character == '\\') ++i;
            inString = character != '"';
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > limit) return i;
        } else if ((character == ']' || character == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// Refuses what the parser would take wrongly or at too great a cost: a NUL byte, which it reads as the end of the
// text, and nesting deeper than any level data needs.
void checkShape(const std::string& text, const std::string& name) {
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        throw ContentError(name, lineAndColumn(text, nul + 1), "valid JSON (a NUL byte, which JSON text never holds)");
    if (const std::optional<std::size_t> deep = tooDeep(text, JsonDocument::maximumDepth))
        throw ContentError(
            name, lineAndColumn(text, *deep + 1),
            "valid JSON nested at most " + std::to_string(JsonDocument::maximumDepth) + " arrays or objects deep");
}

std::string readWhole(const std::filesystem::path& file, const std::string& name) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw ContentError(name, "$", "a level data file, found no such file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > JsonDocument::maximumFileBytes)
        throw ContentError(name, "$",
                           "a level data file of at most " + std::to_string(JsonDocument::maximumFileBytes >> 20) +
                               " MiB, found one of " + std::to_string(size) + " bytes");
    std::ifstream in(file, std::ios::binary);
    const std::string unreadable = "a readable file, found one that cannot be read";
    if (!in) throw ContentError(name, "$", unreadable);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw ContentError(name, "$", unreadable);
    return text;
}

}  // namespace

JsonDocument::JsonDocument(const std::filesystem::path& file) : file_(file.string()) {
    const std::string text = readWhole(file, file_);
    checkShape(text, file_);
    try {
        value_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(file_, lineAndColumn(text, error.byte), "valid JSON (" + syntaxProblem(error) + ")");
    } catch (const nlohmann::json::out_of_range& error) {  // a number beyond the range of a double
        throw ContentError(file_, placeOfNumber(text, error), "valid JSON (" + syntaxProblem(error) + ")");
    }
}

JsonDocument::~JsonDocument() = default;

JsonField JsonDocument::root() const { return {value_.get(), file_, "$"}; }
