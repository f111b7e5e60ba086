#pragma once
// The lines of a script, parsed.
#include <stdexcept>
#include <string>
#include <vector>

namespace script {

struct Action {
    int line = 0;         // line number in the script, for messages
    std::string source;   // the line as written, for messages
    std::string verb;     // click, type, answer ...
    std::string form;     // TForm3 (empty for answer, input, cd)
    std::string control;  // Edit1, or empty
    std::string text;     // the rest: typed text, key name, item, answer, file name
    int row = 0, col = 0; // cell
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; raises ScriptError naming the line of an action it does not know.
std::vector<Action> parse_script(const std::string& content);

} // namespace script
