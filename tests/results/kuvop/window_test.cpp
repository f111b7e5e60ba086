#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "kuvop_fixture.h"
#include "platform/gwin/qt_dialog.h"
#include "platform/gwin/qt_window.h"
#include "support/window_wait.h"

using namespace kuvop;
using gwin::WindowRun;

namespace {

void key(QWidget* w, int code, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

// A button pressed on the picture once the program waits for it; returns when the program has taken
// the press, which its mark at the pixel (a cross, or the zoom rectangle's corner) shows.
void press(WindowRun& run, int x, int y, Qt::MouseButton button)
{
    ASSERT_TRUE(wait_until([&] { return run.waiting() == WindowRun::Waiting::mouse; }));
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(run.widget(), &e);
    ASSERT_TRUE(wait_until([&] {
        auto lock = run.window().lock_picture();
        return run.window().picture().pixel(x + 1, y) == canvas::colors::gray;
    }));
}

QPushButton* button(WindowRun& run, int id) { return qobject_cast<QPushButton*>(run.open_dialog()->control_widget(id)); }

} // namespace

// The dialog, the mouse zoom and the picture in the real window: what the user types, clicks and
// presses reaches the program as it does from a script.
TEST(KuvopWindow, DialogMouseZoomAndPicture)
{
    ensure_gui_app();
    results::DrawingFile file(kpf::write(kuvop_test::flat_bridge()));
    auto header = std::make_unique<results::DrawingHeader>();
    ASSERT_TRUE(file.read_header(*header));
    Settings zoomed;
    WindowRun run({"kuvop", "操作提示"}, [&](gwin::Window& w) {
        Kuvop program(w, *header, file);
        results::set_up_window(w, program.settings.window);
        w.add_dialog_template(plot_dialog_template());
        program.PLOT_DIALOG();
        zoomed = program.settings;
        program.DISPLACEMENT_DIAGRAM(0);
    }, 1101, 881);

    QString shown_xmin;
    act_when([&] { return run.open_dialog() && run.open_dialog()->isVisible(); }, [&] {
        auto* stages = qobject_cast<QLineEdit*>(run.open_dialog()->control_widget(id::stages));
        ASSERT_TRUE(stages);
        EXPECT_EQ(stages->text().trimmed(), "1  2");
        button(run, id::mouse)->click();
    });
    act_when([] { return shown_message_box(); }, [] {
        QMessageBox* box = shown_message_box();
        EXPECT_EQ(box->windowTitle(), "鼠标用法");
        box->button(QMessageBox::Ok)->click();
    });
    run.start(false);
    // A query, then the zoom's two corners, given bottom-right first.
    press(run, 500, 400, Qt::RightButton);
    press(run, 300, 100, Qt::LeftButton);
    act_when([&] { return run.open_dialog() && run.open_dialog()->isVisible(); }, [&] {
        shown_xmin = qobject_cast<QLineEdit*>(run.open_dialog()->control_widget(id::xmin))->text();
        auto* stages = qobject_cast<QLineEdit*>(run.open_dialog()->control_widget(id::stages));
        stages->selectAll();
        for (QChar c : QString("2 0"))
            key(stages, c == ' ' ? Qt::Key_Space : Qt::Key_2 + (c.unicode() - '2'), QString(c));
        button(run, gwin::ID_OK)->click();
    });
    press(run, 100, 50, Qt::LeftButton);

    // The picture of the structure, fitted to it; Enter goes on.
    ASSERT_TRUE(wait_until([&] { return run.waiting() == WindowRun::Waiting::line; }));
    EXPECT_TRUE(wait_until([&] { return run.widget()->grab().toImage().pixel(300, 490) == qRgb(128, 128, 128); }));
    key(run.widget(), Qt::Key_Return, "\r");
    ASSERT_TRUE(wait_until([&] { return run.finished(); }));
    EXPECT_EQ(run.exit_code(), 0);

    // The file's window 10..20 by 30..40 was on screen: pixel (x, y) is world (10 + x / 110, 40 - y / 88).
    EXPECT_EQ(shown_xmin.trimmed(), "10.909");
    EXPECT_EQ(zoomed.window.XMIN, 10.909);
    EXPECT_EQ(zoomed.window.YMIN, 39.432);
    EXPECT_EQ(zoomed.window.XMAX, 12.727);
    EXPECT_EQ(zoomed.window.YMAX, 38.864);
    EXPECT_EQ(zoomed.NLIST, 1);
    EXPECT_EQ(zoomed.LIST[0], 2);
}
