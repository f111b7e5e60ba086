/*
 * Reads a script into actions, writes actions back as text, and hands them out in order.
 * parse_script counts every line, blank and comment lines included, so source_line and error texts
 * match the file's own line numbers. ScriptQueue keeps one index into its actions. take and
 * take_if advance it only when the next action matches, so after a mismatch the action is still
 * there to be named in the error. check_used_up reports the first action left when the program
 * ends.
 */
#include "script.h"

#include <charconv>

#include "platform/text/words.h"

namespace gwin {

namespace {

// Trims only the end, so leading blanks stay.
std::string_view trim_end(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool to_int(std::string_view s, int& v)
{
    // The whole view must be one decimal integer: "12x", an empty view or a value out of int's
    // range fails; from_chars takes a leading '-' but no '+'.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

} // namespace

std::vector<ScriptAction> parse_script(std::string_view content)
{
    std::vector<ScriptAction> actions;
    int number = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        // A last line without a newline runs to the end of the content; a final newline does not
        // add an empty line.
        std::size_t end = content.find('\n', start);
        std::string_view line = content.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? content.size() : end + 1;
        // Counted before blank and comment lines are skipped, keeping numbers equal to the file's.
        ++number;
        // A typed line keeps its blanks; only the line end is dropped from it.
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line of only spaces, tabs or CRs is blank; '#' marks a comment only as the very first
        // character.
        if (trim_end(line).empty() || line.front() == '#')
            continue;
        // The error quotes the line with its CRs removed, after its number.
        auto bad = [&](const char* why) {
            return ScriptError("script line " + std::to_string(number) + ": " + why + ": " + std::string(line));
        };
        std::string_view rest = line;
        std::string_view word = text::cut_word(rest);
        ScriptAction a;
        a.source_line = number;
        if (word == "line") {
            a.kind = ScriptAction::Kind::line;
            // The rest is kept untrimmed, so trailing blanks are typed too; "line" alone gives an
            // empty text, which is Enter.
            a.text = std::string(rest);
        } else if (word == "dialog") {
            a.kind = ScriptAction::Kind::dialog_text;
            if (!to_int(text::cut_word(rest), a.id))
                throw bad("a control id is needed");
            // The edit box text is everything after the id, blanks included.
            a.text = std::string(rest);
        } else if (word == "dialog-click") {
            a.kind = ScriptAction::Kind::dialog_click;
            if (!to_int(trim_end(rest), a.id))
                throw bad("a control id is needed");
        } else if (word == "dialog-ok") {
            a.kind = ScriptAction::Kind::dialog_ok;
            a.id = 1;
        } else if (word == "mouse") {
            a.kind = ScriptAction::Kind::mouse;
            std::string_view button = text::cut_word(rest);
            // 1 is left and 2 is right; 0 marks any other word and is rejected below.
            a.key_state = button == "left" ? 1 : button == "right" ? 2 : 0;
            if (a.key_state == 0)
                throw bad("mouse left or mouse right");
            // "mouse left 10 20" gives key_state 1, x 10 and y 20.
            if (!to_int(text::cut_word(rest), a.x) || !to_int(trim_end(rest), a.y))
                throw bad("a pixel X Y is needed");
        } else if (word == "answer") {
            a.kind = ScriptAction::Kind::answer;
            a.text = std::string(trim_end(rest));
            // The answer must match exactly, in case too: "ok" is rejected.
            if (a.text != "OK" && a.text != "Cancel")
                throw bad("answer OK or answer Cancel");
        } else if (word == "close" || word == "dialog-close") {
            if (!trim_end(rest).empty())
                throw bad("nothing may follow");
            // Both kinds are parsed alike and differ only in the kind stored.
            a.kind = word == "close" ? ScriptAction::Kind::close : ScriptAction::Kind::dialog_close;
        } else {
            throw bad("unknown action");
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

std::string describe(const ScriptAction& a)
{
    switch (a.kind) {
    case ScriptAction::Kind::line:
        // Texts are quoted as they are, without escaping inner quotes.
        return "line \"" + a.text + "\"";
    case ScriptAction::Kind::dialog_text:
        return "dialog " + std::to_string(a.id) + " \"" + a.text + "\"";
    case ScriptAction::Kind::dialog_click:
        return "dialog-click " + std::to_string(a.id);
    case ScriptAction::Kind::dialog_ok:
        return "dialog-ok";
    case ScriptAction::Kind::mouse:
        // Any key_state other than 1 is shown as right; parse_script only ever stores 1 or 2.
        return std::string("mouse ") + (a.key_state == 1 ? "left " : "right ") + std::to_string(a.x) + " " +
               std::to_string(a.y);
    case ScriptAction::Kind::answer:
        return "answer " + a.text;
    case ScriptAction::Kind::close:
        return "close";
    case ScriptAction::Kind::dialog_close:
        return "dialog-close";
    }
    // Reached only by a Kind value outside the listed ones.
    return {};
}

const ScriptAction& ScriptQueue::take(std::string_view waiting_for, std::initializer_list<ScriptAction::Kind> kinds,
                                      std::string_view shown)
{
    // The suffix appears only when something is shown, such as "; it shows TEXT" for a message
    // box.
    const std::string then = shown.empty() ? std::string() : "; it shows " + std::string(shown);
    if (next_ >= actions_.size())
        throw ScriptError("the script has run out while the program waits for " + std::string(waiting_for) + then);
    const ScriptAction& a = actions_[next_];
    // Any one of the accepted kinds matches; the first matching kind takes the action and advances
    // the index.
    for (ScriptAction::Kind k : kinds)
        if (a.kind == k) {
            ++next_;
            return a;
        }
    // On a mismatch the index stays put and the error names what was awaited, the action found and
    // its script line.
    throw ScriptError("the program waits for " + std::string(waiting_for) + ", the script has " + describe(a) +
                      " (script line " + std::to_string(a.source_line) + ")" + then);
}

const ScriptAction* ScriptQueue::take_if(ScriptAction::Kind kind)
{
    // Never throws: with no action left or one of another kind it returns null and takes nothing.
    const ScriptAction* a = next();
    if (!a || a->kind != kind)
        return nullptr;
    ++next_;
    return a;
}

void ScriptQueue::check_used_up() const
{
    // Only reads: the first unused action is named with its script line, and the index is not
    // moved.
    if (const ScriptAction* a = next())
        throw ScriptError("the program has ended with actions left in the script, the first: " + describe(*a) +
                          " (script line " + std::to_string(a->source_line) + ")");
}

} // namespace gwin
