#include "platform/script/actions.h"

#include <set>

#include "platform/text/lines.h"

namespace script {

namespace {

// Splits off the first blank-separated word; `rest` is what follows the single blank after it.
std::string take_word(std::string& rest)
{
    std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string::npos) {
        rest.clear();
        return {};
    }
    std::size_t end = rest.find(' ', start);
    std::string word = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    return word;
}

int to_int(const std::string& word, int line)
{
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 6)
        throw ScriptError("line " + std::to_string(line) + ": not a row or column: " + word);
    return std::stoi(word);
}

} // namespace

std::vector<Action> parse_script(const std::string& content)
{
    static const std::set<std::string> with_target = {"click", "dblclick", "type", "key", "select",
                                                      "cell", "snap", "close", "wait", "dump"};
    std::vector<Action> actions;
    int number = 0;
    for (const std::string& raw : text::split_lines(content)) {
        ++number;
        std::string rest = raw;
        if (rest.find_first_not_of(' ') == std::string::npos || rest[rest.find_first_not_of(' ')] == '#')
            continue;
        Action a;
        a.line = number;
        a.verb = take_word(rest);
        if (with_target.count(a.verb)) {
            std::string target = take_word(rest);
            if (target.empty())
                throw ScriptError("line " + std::to_string(number) + ": " + a.verb + " needs a form");
            const std::size_t dot = target.find('.');
            a.form = target.substr(0, dot);
            if (dot != std::string::npos)
                a.control = target.substr(dot + 1);
            if (a.verb == "cell") {
                a.row = to_int(take_word(rest), number);
                a.col = to_int(take_word(rest), number);
            }
            a.text = rest;
        } else if (a.verb == "answer" || a.verb == "input" || a.verb == "cd") {
            a.text = rest;
        } else {
            throw ScriptError("line " + std::to_string(number) + ": unknown action: " + a.verb);
        }
        const bool needs_control = a.verb == "dblclick" || a.verb == "type" || a.verb == "select" || a.verb == "cell";
        if (needs_control && a.control.empty())
            throw ScriptError("line " + std::to_string(number) + ": " + a.verb + " needs FORM.CONTROL");
        actions.push_back(std::move(a));
    }
    return actions;
}

} // namespace script
