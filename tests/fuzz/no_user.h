#pragma once
// A graphics-window back end with nobody at it, for the fuzz targets that draw: message boxes and
// dialogs end at once with OK, and a wait for a typed line or a mouse press is a fault.
#include <stdexcept>
#include <string>

#include "platform/gwin/host.h"
#include "platform/gwin/dialog.h"

struct NoUser : gwin::Host {
    std::string read_line() override { throw std::logic_error("no user"); }
    gwin::MouseEvent wait_mouse() override { throw std::logic_error("no user"); }
    int message_box(const gwin::MessageBoxRequest&) override { return gwin::ANSWER_OK; }
    int run_dialog(gwin::Dialog&) override { return gwin::ID_OK; }
    double clock() override { return 0; }
};
