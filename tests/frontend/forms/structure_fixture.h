#pragma once
// The structure forms on the demo project: the project read into the model as the file chooser
// would, each form reached from the structure menu, typing as a user types, and the model's
// structure part compared field by field through the project file's text.
#include <string>

#include "frontend/forms/unit4_structure_menu.h"
#include "frontend/model/project_file.h"
#include "kuvo_fixture.h"
#include "platform/forms/edit.h"
#include "platform/forms/string_grid.h"
#include "platform/text/lines.h"

namespace kuvo_test {

class StructureForms : public Kuvo {
protected:
    StructureForms()
    {
        model::read_project(model::project(), "demo.kuv");
        model::state().project_name = "demo.kuv";
        model::state().data_changed = false;
    }

    // Opens the structure menu, clicks `button` and runs `body` on form F once it shows; the menu is
    // closed afterwards unless the form closed it.
    template <typename F>
    void from_menu(forms::Button TForm4::*button, std::function<void(F&)> body)
    {
        testing_forms::on_form<TForm4>([&](TForm4& menu) {
            testing_forms::on_form<F>(body);
            (menu.*button).click();
            if (!menu.closing())
                menu.close();
        });
        Form4->show_modal();
    }

    // Replaces a box's text by typing, as the engineer does: the key-press handler sees every key.
    static void retype(forms::Edit& box, const std::string& text)
    {
        box.set_focus();
        QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box.widget(), Qt::Key_Delete);
        QTest::keyClicks(box.widget(), QString::fromStdString(text));
    }
    static void retype(forms::StringGrid& grid, int col, int row, const std::string& text)
    {
        ASSERT_TRUE(grid.set_cell(row, col, text));
    }

    // The lines of the project file for the model now, where they differ from the demo's: pairs of
    // the demo's line and the model's.
    static std::vector<std::pair<std::string, std::string>> changed_lines()
    {
        model::Project copy_of_demo;
        model::read_project(copy_of_demo, "demo.kuv");
        const auto before = text::split_lines(model::project_file_text(copy_of_demo));
        const auto after = text::split_lines(model::project_file_text(model::project()));
        std::vector<std::pair<std::string, std::string>> diff;
        for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
            const std::string a = i < before.size() ? before[i] : "", b = i < after.size() ? after[i] : "";
            if (a != b)
                diff.push_back({a, b});
        }
        return diff;
    }
};

} // namespace kuvo_test
