/*
 * Reads a message-box style number through two masks: the icon from 0xF0 and the button set from
 * 0xF, so both back ends show the same box.
 */
#include "message_style.h"

namespace gwin {

MessageBoxLook decode_message_style(unsigned style)
{
    MessageBoxLook look;
    switch (style & 0xF0) {
    case 0x10: look.icon = MessageBoxLook::Icon::stop; break;
    case 0x20: look.icon = MessageBoxLook::Icon::question; break;
    case 0x30: look.icon = MessageBoxLook::Icon::exclamation; break;
    case 0x40: look.icon = MessageBoxLook::Icon::information; break;
    }
    const unsigned buttons = style & 0xF;
    // For example, 65 is 0x41: the information icon, and button set 1, so Cancel is offered.
    look.has_cancel = buttons == 1 || buttons == 3;
    return look;
}

} // namespace gwin
