/*
 * Runs the save road from the header as plain calls on the dialogs: a Yes/No save question, a
 * warning helper, and save_as. save_as returns false at every stop, so the caller leaves only
 * after the writer has run. leave_on_frame_close hooks the form's close query so that a close with
 * unsaved changes goes to the caller's leave path.
 */
#include "platform/forms/save_road.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/text/files.h"

namespace forms {

bool ask_to_save()
{
    // The test is against No, not Yes, so any other result goes on to saving.
    return message_dlg(" 是 否 存 贮 ?", Icon::Information, YesNo) != ModalResult::No;
}

bool refused(const std::optional<std::string>& warning)
{
    if (!warning)
        return false;
    message_dlg(*warning, Icon::Warning, Ok);
    return true;
}

bool save_as(const SaveAs& how, const std::function<void(const std::filesystem::path& file)>& write)
{
    // An unset check is skipped, and a refused content check ends the save before any name is
    // asked.
    if (how.refuse_content && refused(how.refuse_content()))
        return false;
    std::string typed = how.offered;
    if (!input_query(" 提 示 框 ", "存 贮 到 文 件(." + how.extension + "):", typed))
        return false;
    if (typed.empty()) {
        message_dlg("未 输 入 文 件 名 !", Icon::Warning, Ok);
        return false;
    }
    const std::string name = text::with_extension(typed, how.extension);
    if (how.refuse && refused(how.refuse(name)))
        return false;
    const text::FoundName found = text::find_name(name);
    // Only an explicit Yes overwrites: a box closed by its frame writes nothing.
    if (found.exists && message_dlg(name + " 已 存 在,是 否 覆 盖 ?", Icon::Information, YesNo) != ModalResult::Yes)
        return false;
    // The writer gets found.path, not the typed name, so the path of a match that already exists
    // is the one written.
    write(found.path);
    return true;
}

void leave_on_frame_close(Form& form, std::function<bool()> changed, std::function<void()> leave)
{
    // When nothing has changed, can_close is left as it was and the frame closes the form.
    // Otherwise the close is stopped and leave decides whether the form closes.
    form.OnCloseQuery = [changed = std::move(changed), leave = std::move(leave)](bool& can_close) {
        if (!changed())
            return;
        can_close = false;
        leave();
    };
}

} // namespace forms
