/*
 * Turns script text into a list of actions, one for each line that is neither blank nor a comment,
 * and each action keeps its line number and its trimmed source for messages. The first word of a
 * line picks the verb. Verbs that act on a form take a FORM or FORM.CONTROL word next, cell then
 * takes two numbers, and whatever is left becomes the action's text. A malformed line stops the
 * whole parse with a ScriptError that names its line.
 */
#include "platform/script/actions.h"

#include <set>

#include "platform/text/lines.h"
#include "platform/text/words.h"

namespace script {

namespace {

int to_int(std::string_view word, int line)
{
    // Only plain digits are taken, at most six of them, so stoi never sees a sign or a value
    // beyond int range. An empty word, as when the line ends early, is refused too.
    if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos || word.size() > 6)
        throw ScriptError("line " + std::to_string(line) + ": not a row or column: " + std::string(word));
    return std::stoi(std::string(word));
}

} // namespace

std::vector<Action> parse_script(const std::string& content)
{
    // These verbs are followed by a FORM or FORM.CONTROL word; answer, input and cd take only free
    // text.
    static const std::set<std::string> with_target = {"click", "dblclick", "type", "key", "select",
                                                      "cell", "snap", "close", "wait", "dump"};
    std::vector<Action> actions;
    int number = 0;
    for (const std::string& raw : text::split_lines(content)) {
        ++number;
        std::string_view rest = raw;
        // Skips blank lines and lines whose first non-space character is #, so comments may be
        // indented.
        if (rest.find_first_not_of(' ') == std::string_view::npos || rest[rest.find_first_not_of(' ')] == '#')
            continue;
        Action a;
        a.line = number;
        a.source = std::string(rest.substr(rest.find_first_not_of(' ')));
        a.verb = std::string(text::cut_word(rest));
        if (with_target.count(a.verb)) {
            const std::string target(text::cut_word(rest));
            if (target.empty())
                throw ScriptError("line " + std::to_string(number) + ": " + a.verb + " needs a form");
            // Example: Form1.Edit1 gives form Form1 and control Edit1; Form1 alone gives the whole
            // word as form and an empty control.
            const std::size_t dot = target.find('.');
            a.form = target.substr(0, dot);
            if (dot != std::string::npos)
                a.control = target.substr(dot + 1);
            if (a.verb == "cell") {
                a.row = to_int(text::cut_word(rest), number);
                a.col = to_int(text::cut_word(rest), number);
            }
            a.text = std::string(rest);
        } else if (a.verb == "answer" || a.verb == "input" || a.verb == "cd") {
            a.text = std::string(rest);
        } else {
            throw ScriptError("line " + std::to_string(number) + ": unknown action: " + a.verb);
        }
        // This check runs after the target is split, so dblclick Form1 without a control is
        // refused here rather than failing later.
        const bool needs_control = a.verb == "dblclick" || a.verb == "type" || a.verb == "select" || a.verb == "cell";
        if (needs_control && a.control.empty())
            throw ScriptError("line " + std::to_string(number) + ": " + a.verb + " needs FORM.CONTROL");
        actions.push_back(std::move(a));
    }
    return actions;
}

} // namespace script
