#pragma once
// What a message-box style (the Windows number: 0x1010, 0x1030, 65 ...) asks a back end to show: the
// icon (bits 0x00F0) and whether the box offers Cancel besides OK (the button set in bits 0x000F:
// 1 OK and Cancel, 3 Yes, No and Cancel). Both back ends read the style through this one decoder.
namespace gwin {

struct MessageBoxLook {
    enum class Icon { none, stop, question, exclamation, information };
    Icon icon = Icon::none;
    bool has_cancel = false;
};

MessageBoxLook decode_message_style(unsigned style);

} // namespace gwin
