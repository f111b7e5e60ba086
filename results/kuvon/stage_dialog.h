#pragma once
// kuvon's dialog 101 "绘图参数": the stage list (edit box 1019), the content code (edit box 1022) and
// the part (radio buttons 1029 girder, 1030 hangers, 1031 cable, 1032 towers and piers). It goes on
// only with OK: Esc does nothing, and the close box ends the program as closing the window does.
#include "platform/gwin/dialog.h"
#include "platform/gwin/window.h"
#include "results/kuvon/kuvon.h"

namespace kuvon {

inline constexpr int DIALOG_ID = 101;
inline constexpr int ID_STAGE_LIST = 1019;
inline constexpr int ID_CONTENT_CODE = 1022;
inline constexpr int ID_FIRST_PART = 1029; // 1026 + KIND

// The dialog's template, added to the window's templates.
gwin::DialogTemplate stage_dialog_template();

// Fills, runs and releases the dialog; without its template writes " error: resource not found"
// and leaves the texts as prepared.
void SHOW_STAGE_DIALOG(gwin::Window& w, State& s);
void STAGE_DIALOG_CALLBACK(gwin::Dialog& d, int id, int kind, State& s);
// The dialog until the stage list (of the drawing file's NST stages) is accepted, then the content
// code and its digits.
void STAGE_DIALOG(gwin::Window& w, State& s, int nst);

// The content code written right-justified in 8 columns (8 asterisks when it does not fit).
std::string content_digits(int content_code);

} // namespace kuvon
