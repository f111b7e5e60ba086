#pragma once
// A Qt application for tests that draw texts or show windows; made once, on the first call, and kept
// to the end of the run.
#include <QApplication>

inline void ensure_gui_app()
{
    static int argc = 1;
    static char name[] = "kuvo_test";
    static char* argv[] = {name, nullptr};
    if (!qApp)
        new QApplication(argc, argv);
}
