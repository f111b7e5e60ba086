#pragma once
// Key codes seen by key-down handlers, as the forms' code names them (Enter is 13, F1 is 112).
class QKeyEvent;
class QWidget;

namespace forms {

namespace key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int F1 = 112;
} // namespace key

// The key code of a Qt key event: letters as capitals, digits, the keys above; 0 for others.
int key_code(const QKeyEvent& event);

// The character a key press types (Backspace and Enter included), or 0 for keys that type nothing
// (arrows, Delete, Tab, Escape, function keys, control combinations).
char32_t typed_char(const QKeyEvent& event);

// Sends a widget the key press and release that type one character, as a keyboard would (the
// scripted driver and the grid's scripted cell use it; any character, Chinese included).
void send_char(QWidget* target, char32_t ch);

} // namespace forms
