/*
 * Holds a dialog's state by control id: texts in GBK, converted from the template's UTF-8 when the
 * dialog is built, and the radio checks. The program-side setters notify OnProgramChange, and the
 * user-side calls run the control's callback instead. Both keep radio groups exclusive through
 * check_in_group.
 */
#include "dialog.h"

#include "platform/text/encoding.h"

namespace gwin {

using Kind = DialogControl::Kind;

Dialog::Dialog(DialogTemplate layout) : layout_(std::move(layout))
{
    // Controls with a negative id never get state.
    for (const DialogControl& c : layout_.controls)
        if (c.id >= 0)
            state_[c.id].text = text::utf8_to_gbk(c.text);
}

const DialogControl* Dialog::control(int id) const
{
    // Returns the first control with the id; a negative id is never found.
    for (const DialogControl& c : layout_.controls)
        if (c.id == id && id >= 0)
            return &c;
    return nullptr;
}

bool Dialog::has_control(int id) const { return control(id) != nullptr; }

bool Dialog::set_text(int id, std::string_view gbk)
{
    if (!has_control(id))
        return false;
    state_[id].text = std::string(gbk);
    if (OnProgramChange)
        OnProgramChange(id);
    return true;
}

std::string Dialog::text(int id) const
{
    auto it = state_.find(id);
    return it == state_.end() ? std::string() : it->second.text;
}

void Dialog::check_in_group(int id)
{
    // The group runs from the last radio button marked as a group start up to the next one.
    const auto& cs = layout_.controls;
    std::size_t at = 0;
    while (at < cs.size() && cs[at].id != id)
        ++at;
    std::size_t first = at;
    // Walks back to the nearest group start, stopping at index 0 when there is none.
    while (first > 0 && !(cs[first].kind == Kind::radio && cs[first].group_start))
        --first;
    // Example with radios A (start), B, C (start) and D: clicking B scans A and B, stops at C, and
    // unchecks A if it was checked.
    for (std::size_t i = first; i < cs.size(); ++i) {
        if (i > first && cs[i].kind == Kind::radio && cs[i].group_start)
            break;
        if (cs[i].kind == Kind::radio && cs[i].id >= 0 && cs[i].id != id && state_[cs[i].id].checked) {
            // Only buttons that were checked are notified.
            state_[cs[i].id].checked = false;
            if (OnProgramChange)
                OnProgramChange(cs[i].id);
        }
    }
    // The target's own notice is left to set_checked; a user click sends none.
    state_[id].checked = true;
}

bool Dialog::set_checked(int id)
{
    const DialogControl* c = control(id);
    if (!c || c->kind != Kind::radio)
        return false;
    check_in_group(id);
    if (OnProgramChange)
        OnProgramChange(id);
    return true;
}

bool Dialog::checked(int id) const
{
    auto it = state_.find(id);
    return it != state_.end() && it->second.checked;
}

bool Dialog::set_callback(int id, Callback callback)
{
    // Cancel is sent by Esc even without a button of that id.
    if (!has_control(id) && id != ID_CANCEL)
        return false;
    callbacks_[id] = std::move(callback);
    return true;
}

void Dialog::end(int result)
{
    ended_ = true;
    result_ = result;
}

bool Dialog::user_edit(int id, std::string_view gbk)
{
    const DialogControl* c = control(id);
    if (!c || c->kind != Kind::edit)
        return false;
    state_[id].text = std::string(gbk);
    if (auto it = callbacks_.find(id); it != callbacks_.end() && it->second) {
        Callback cb = it->second; // the callback may replace itself
        cb(*this, id, changed);
    }
    return true;
}

bool Dialog::user_click(int id)
{
    const DialogControl* c = control(id);
    bool is_button = c && (c->kind == Kind::button || c->kind == Kind::default_button);
    bool is_radio = c && c->kind == Kind::radio;
    if (!is_button && !is_radio && id != ID_OK && id != ID_CANCEL)
        return false;
    if (is_radio)
        check_in_group(id);
    if (auto it = callbacks_.find(id); it != callbacks_.end() && it->second) {
        Callback cb = it->second;
        cb(*this, id, clicked);
    } else if (id == ID_OK || id == ID_CANCEL) {
        end(id);
    }
    return true;
}

} // namespace gwin
