#pragma once
// What a back end of the graphics-window run time provides: the answers to the calls that wait for
// the user, the clock, and notice of what the picture shows. The Qt window and the scripted headless
// run are the two back ends.
#include <cstdint>
#include <string>
#include <string_view>

namespace gwin {

class Dialog;

struct MouseEvent {
    int x = 0, y = 0; // pixel
    int key_state = 0; // held: 1 left button, 2 right button, 4 Shift, 8 Ctrl (1 is the left alone)
};

struct MessageBoxRequest {
    std::string text;    // GBK
    std::string caption; // GBK
    unsigned style = 0;  // Windows message-box style: 0x1010, 0x1030, 65 ...
};

// Message-box answers, as Windows numbers them.
inline constexpr int ANSWER_OK = 1;
inline constexpr int ANSWER_CANCEL = 2;

class Host {
public:
    virtual ~Host() = default;

    // Every call below comes from the program's own thread.
    virtual std::string read_line() = 0;   // GBK, without its Enter
    virtual MouseEvent wait_mouse() = 0;   // a left or right button press
    virtual int message_box(const MessageBoxRequest& box) = 0;
    virtual int run_dialog(Dialog& dialog) = 0; // returns when the dialog has ended
    virtual double clock() = 0;            // seconds
    // Waits this long without using the processor; a back end whose clock does not wait returns at once.
    virtual void sleep(double /*seconds*/) {}

    // Notices: a text drawn into the picture (pixel position of its corner, rotation) and a text written
    // to the window's text output; the picture has changed.
    virtual void text_drawn(int /*x*/, int /*y*/, int /*rotation*/, std::string_view /*gbk*/) {}
    virtual void text_written(std::string_view /*gbk*/) {}
    virtual void picture_changed() {}
};

} // namespace gwin
