#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

// A fault in a recipe. The message starts with the file and line.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

// One command of a recipe with the block under it: as written, or after expansion with every name replaced.
struct Statement {
    std::string place;
    std::string command;
    std::vector<Word> arguments;
    std::vector<std::pair<std::string, Word>> options;
    std::vector<Statement> block;
    // The size of the picture or area that the command draws in; known after expansion.
    double frameWidth = 0;
    double frameHeight = 0;

    [[noreturn]] void fail(const std::string& message) const;

    const std::string& text(size_t index) const;
    double number(size_t index) const;
    double number(size_t index, double fallback) const;

    bool has(std::string_view key) const;
    std::string option(std::string_view key, const std::string& fallback) const;
    double option(std::string_view key, double fallback) const;

    double toNumber(const std::string& word) const;

    // Fails on surplus arguments and on an option that none of the blank-separated lists names.
    void accept(size_t maxArguments, std::initializer_list<std::string_view> optionLists = {}) const;

    // Everything that decides the outcome, and nothing about where it was written.
    std::string fingerprint() const;
};

// Splits at the separators that stand outside parentheses.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace artgen
