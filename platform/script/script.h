#pragma once
// The scripted driver of the form programs. With KUVO_SCRIPT=FILE the program takes its actions from
// FILE, one a line (blank lines and lines starting with # are skipped):
//   click FORM[.CONTROL]        dblclick FORM.CONTROL       type FORM.CONTROL TEXT
//   key FORM[.CONTROL] NAME     (Enter, Tab, Esc, F1, Delete, Backspace, Up, Down, Left, Right)
//   select FORM.CONTROL ITEM    cell FORM.GRID ROW COL TEXT answer OK|Yes|No|Cancel
//   input TEXT | input cancel   cd DIR                      snap FORM[.CONTROL] FILE.png
//   close FORM                  wait FORM                   dump FORM
// A form is named by its class (TForm3), a control by its name (Edit1). An action on a form waits
// until that form is the active one and on the screen (dump and snap act on any form at once). A message box takes the
// next action, which must be `answer`; an input query takes the next `input`.
// With KUVO_RECORD=DIR the program writes DIR/log.txt, one line per event:
//   message CAPTION | TEXT -> ANSWER
//   input CAPTION | PROMPT | OFFERED -> TEXT        (or -> cancel)
//   start COMMAND SHOW_STATE
//   help FILE TOPIC      help close      beep
//   FORM.CONTROL = TEXT  (the lines of dump; FORM.GRID[row,col] = TEXT for grid cells)
// and the pictures that snap asks for. An action that cannot be carried out, a message box that no
// `answer` follows, a script that runs out while the program waits, or a program that ends before
// its script, ends the program with exit code 3 and the reason on standard error.
// Under a script, a program the form program starts is started only when a script for it lies beside
// this one (kuvon.script for "kuvon.exe"); it runs with that script and records into DIR/kuvon, and
// a start that fails is told in a message box as without a script. Otherwise the start is only
// recorded.
namespace forms {
class Application;
}

namespace script {

// Call before the application is made: with a script and no display, Qt's offscreen platform is used.
void prepare();

// Call right after the application is made, before the forms: hooks the driver in when KUVO_SCRIPT
// or KUVO_RECORD is set; does nothing otherwise.
void attach(forms::Application& app);

// Call with the exit code of the message loop once it has ended: a script with actions left ends the
// program with exit code 3 naming the first of them; otherwise gives the exit code back.
int finish(int exit_code);

} // namespace script
