#include "Tools/ArtGen/Recipe/Parser.h"

#include <sstream>

namespace artgen {
namespace {

struct Line {
    std::string place;
    size_t indent = 0;
    std::string text;
};

// Leaves out comments and blank lines, and joins a line that ends in a backslash with the next.
std::vector<Line> readLines(const std::string& source, const std::string& fileName) {
    std::vector<Line> lines;
    std::istringstream stream(source);
    bool continued = false;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        const size_t indent = text.find_first_not_of(" \r");
        if (indent == std::string::npos || text.compare(indent, 2, "# ") == 0) continue;
        text.erase(text.find_last_not_of(" \r") + 1);
        if (!continued) lines.push_back({fileName + ":" + std::to_string(number), indent, ""});
        continued = text.ends_with('\\');
        if (continued) text.pop_back();
        lines.back().text += text.substr(indent) + ' ';
    }
    return lines;
}

// Reads the commands of one line. A semicolon separates commands; a colon opens a block that runs to the line's end.
class LineReader {
public:
    explicit LineReader(const Line& line) : m_line(line) {}

    // Returns the block that a colon at the end of the line left open, or null.
    std::vector<Statement>* readInto(std::vector<Statement>& statements) {
        while (skipBlanks()) {
            Statement& statement = statements.emplace_back(readCommand());
            if (!skipBlanks()) break;
            if (m_line.text[m_position++] == ':') return skipBlanks() ? readInto(statement.block) : &statement.block;
        }
        return nullptr;
    }

private:
    bool skipBlanks() {
        m_position = std::min(m_line.text.find_first_not_of(' ', m_position), m_line.text.size());
        return m_position < m_line.text.size();
    }

    bool atDelimiter() const { return m_line.text[m_position] == ';' || m_line.text[m_position] == ':'; }

    Statement readCommand() {
        Statement statement;
        statement.place = m_line.place;
        statement.command = readWord().text;
        while (skipBlanks() && !atDelimiter()) {
            const size_t keyEnd = m_line.text.find_first_of(" \"=", m_position);
            if (m_line.text[keyEnd] == '=') {
                std::string key = m_line.text.substr(m_position, keyEnd - m_position);
                m_position = keyEnd + 1;
                statement.options.emplace_back(std::move(key), readWord());
            } else {
                statement.arguments.push_back(readWord());
            }
        }
        return statement;
    }

    Word readWord() {
        const std::string& text = m_line.text;
        const bool quoted = text[m_position] == '"';
        const size_t start = m_position + quoted;
        const size_t end = text.find_first_of(quoted ? "\"" : " ;:", start);
        if (end == std::string::npos) throw RecipeError(m_line.place + ": a quotation mark is not closed");
        m_position = end + quoted;
        return {text.substr(start, end - start), quoted};
    }

    const Line& m_line;
    size_t m_position = 0;
};

void readBlock(const std::vector<Line>& lines, size_t& next, std::vector<Statement>& statements) {
    const size_t indent = lines[next].indent;
    while (next < lines.size() && lines[next].indent >= indent) {
        const Line& line = lines[next++];
        if (line.indent > indent) throw RecipeError(line.place + ": indented, but no colon opens a block above");
        auto* openBlock = LineReader(line).readInto(statements);
        if (!openBlock) continue;
        if (next == lines.size() || lines[next].indent <= indent) {
            throw RecipeError(line.place + ": no indented block follows the colon");
        }
        readBlock(lines, next, *openBlock);
    }
}

}  // namespace

std::vector<Statement> parseRecipe(const std::string& source, const std::string& fileName) {
    const auto lines = readLines(source, fileName);
    std::vector<Statement> statements;
    for (size_t next = 0; next < lines.size();) readBlock(lines, next, statements);
    return statements;
}

}  // namespace artgen
