#include "headless.h"

#include <cstdio>

#include "platform/gwin/dialog.h"
#include "platform/gwin/message_style.h"
#include "platform/gwin/window.h"
#include "platform/text/encoding.h"

namespace gwin {

namespace {

std::string in_quotes(std::string_view gbk) { return "\"" + text::gbk_to_utf8(gbk) + "\""; }

std::string hex_style(unsigned style)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", style);
    return buf;
}

} // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptAction> actions, std::optional<std::filesystem::path> record_dir)
    : actions_(std::move(actions)), dir_(std::move(record_dir))
{
    if (dir_) {
        std::error_code ec;
        std::filesystem::create_directories(*dir_, ec);
        log_ = std::fopen((*dir_ / "log.txt").c_str(), "wb");
    }
}

HeadlessHost::~HeadlessHost()
{
    if (log_)
        std::fclose(log_);
}

void HeadlessHost::log(const std::string& line)
{
    if (!log_)
        return;
    std::fputs(line.c_str(), log_);
    std::fputc('\n', log_);
    std::fflush(log_);
}

void HeadlessHost::save_picture()
{
    if (!dirty_ || !dir_ || !window_)
        return;
    dirty_ = false;
    char name[32];
    std::snprintf(name, sizeof name, "picture-%03d.png", ++pictures_);
    {
        auto lock = window_->lock_picture();
        window_->picture().save_png((*dir_ / name).string());
    }
    log(std::string("picture ") + name);
}

const ScriptAction& HeadlessHost::take(const char* waiting_for)
{
    if (next_ >= actions_.size())
        throw ScriptError(std::string("the script has run out while the program waits for ") + waiting_for);
    return actions_[next_++];
}

std::string HeadlessHost::read_line()
{
    save_picture();
    const ScriptAction& a = take("a typed line");
    if (a.kind != ScriptAction::Kind::line)
        throw ScriptError("the program waits for a typed line, the script has " + describe(a) + " (script line " +
                          std::to_string(a.source_line) + ")");
    log(describe(a));
    return text::utf8_to_gbk(a.text);
}

MouseEvent HeadlessHost::wait_mouse()
{
    save_picture();
    const ScriptAction& a = take("a mouse press");
    if (a.kind != ScriptAction::Kind::mouse)
        throw ScriptError("the program waits for a mouse press, the script has " + describe(a) + " (script line " +
                          std::to_string(a.source_line) + ")");
    log(describe(a));
    return MouseEvent{a.x, a.y, a.key_state};
}

int HeadlessHost::message_box(const MessageBoxRequest& box)
{
    save_picture();
    log("message " + hex_style(box.style) + " " + in_quotes(box.caption) + " " + in_quotes(box.text));
    const ScriptAction& a = take("an answer to a message box");
    if (a.kind != ScriptAction::Kind::answer)
        throw ScriptError("a message box waits for an answer, the script has " + describe(a) + " (script line " +
                          std::to_string(a.source_line) + "); the box says " + in_quotes(box.text));
    if (a.text == "Cancel" && !decode_message_style(box.style).has_cancel)
        throw ScriptError("the message box has no Cancel button (script line " + std::to_string(a.source_line) + ")");
    log(describe(a));
    return a.text == "OK" ? ANSWER_OK : ANSWER_CANCEL;
}

int HeadlessHost::run_dialog(Dialog& dialog)
{
    save_picture();
    log("dialog " + std::to_string(dialog.layout().id) + " \"" + dialog.layout().caption + "\"");
    while (!dialog.ended()) {
        const ScriptAction& a = take("an action in a dialog");
        bool done = false;
        switch (a.kind) {
        case ScriptAction::Kind::dialog_text:
            done = dialog.user_edit(a.id, text::utf8_to_gbk(a.text));
            break;
        case ScriptAction::Kind::dialog_click:
        case ScriptAction::Kind::dialog_ok:
            done = dialog.user_click(a.id);
            break;
        default:
            throw ScriptError("a dialog is open, the script has " + describe(a) + " (script line " +
                              std::to_string(a.source_line) + ")");
        }
        if (!done)
            throw ScriptError("the dialog has no such control: " + describe(a) + " (script line " +
                              std::to_string(a.source_line) + ")");
        log(describe(a));
    }
    log("dialog end " + std::to_string(dialog.result()));
    return dialog.result();
}

double HeadlessHost::clock()
{
    // The clock is read only in the one-second pause that follows a picture in run-through mode: the
    // picture is complete then, and the next one will clear it.
    save_picture();
    double t = now_;
    now_ += clock_step;
    return t;
}

void HeadlessHost::text_drawn(int x, int y, int rotation, std::string_view gbk)
{
    log("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(rotation) + " " + in_quotes(gbk));
}

void HeadlessHost::text_written(std::string_view gbk) { log("output " + in_quotes(gbk)); }

void HeadlessHost::finish(int exit_code)
{
    save_picture();
    log("end " + std::to_string(exit_code));
    if (next_ < actions_.size())
        throw ScriptError("the program has ended with actions left in the script, the first: " +
                          describe(actions_[next_]) + " (script line " + std::to_string(actions_[next_].source_line) +
                          ")");
}

} // namespace gwin
