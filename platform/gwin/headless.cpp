#include "headless.h"

#include "platform/gwin/dialog.h"
#include "platform/gwin/message_style.h"
#include "platform/gwin/window.h"
#include "platform/text/encoding.h"

namespace gwin {

using Kind = ScriptAction::Kind;

namespace {

// A close taken from the script is logged and ends the routine, as the window's close does.
void end_if_close(RunRecord& record, const ScriptAction& a)
{
    if (a.kind != Kind::close && a.kind != Kind::dialog_close)
        return;
    record.log(describe(a));
    end_by_close();
}

} // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptAction> actions, std::optional<std::filesystem::path> record_dir)
    : script_(std::move(actions)), record_(std::move(record_dir))
{
}

std::string HeadlessHost::read_line()
{
    record_.waiting();
    const ScriptAction& a = script_.take("a typed line", {Kind::line, Kind::close});
    end_if_close(record_, a);
    record_.log(describe(a));
    return text::utf8_to_gbk(a.text);
}

MouseEvent HeadlessHost::wait_mouse()
{
    record_.waiting();
    const ScriptAction& a = script_.take("a mouse press", {Kind::mouse, Kind::close});
    end_if_close(record_, a);
    record_.log(describe(a));
    return MouseEvent{a.x, a.y, a.key_state};
}

int HeadlessHost::message_box(const MessageBoxRequest& box)
{
    record_.waiting();
    record_.message(box);
    const ScriptAction& a =
        script_.take("an answer to a message box", {Kind::answer, Kind::close}, quoted_gbk(box.text));
    end_if_close(record_, a);
    if (a.text == "Cancel" && !decode_message_style(box.style).has_cancel)
        throw ScriptError("the message box has no Cancel button (script line " + std::to_string(a.source_line) + ")");
    record_.log(describe(a));
    return a.text == "OK" ? ANSWER_OK : ANSWER_CANCEL;
}

int HeadlessHost::run_dialog(Dialog& dialog)
{
    record_.waiting();
    record_.dialog_shown(dialog);
    while (!dialog.ended()) {
        const ScriptAction& a = script_.take("an action in a dialog", {Kind::dialog_text, Kind::dialog_click,
                                                                       Kind::dialog_ok, Kind::close, Kind::dialog_close});
        end_if_close(record_, a);
        bool done = a.kind == Kind::dialog_text ? dialog.user_edit(a.id, text::utf8_to_gbk(a.text))
                                                : dialog.user_click(a.id);
        if (!done)
            throw ScriptError("the dialog has no such control: " + describe(a) + " (script line " +
                              std::to_string(a.source_line) + ")");
        record_.log(describe(a));
    }
    record_.dialog_ended(dialog);
    return dialog.result();
}

double HeadlessHost::clock()
{
    // The clock is read only in the one-second pause that follows a picture in run-through mode: the
    // picture is complete then, and the next one will clear it.
    record_.waiting();
    double t = now_;
    now_ += clock_step;
    return t;
}

void HeadlessHost::text_drawn(int x, int y, int rotation, std::string_view gbk)
{
    record_.text_drawn(x, y, rotation, gbk);
}

void HeadlessHost::text_written(std::string_view gbk) { record_.text_written(gbk); }

int HeadlessHost::finish(int exit_code)
{
    // The window stays with the last picture until it is closed: the script's close then comes last.
    const ScriptAction* close = script_.take_if(Kind::close);
    exit_code = record_.end(exit_code, close ? describe(*close) : std::string());
    script_.check_used_up();
    return exit_code;
}

} // namespace gwin
