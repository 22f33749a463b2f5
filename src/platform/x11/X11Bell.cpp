/*
 * Flushes after the bell request, which otherwise waits in xcb's output buffer.
 */
#include "platform/x11/X11Bell.h"

#include "platform/x11/X11Connection.h"

void X11Bell::beep() {
    xcb_bell(connection_.get(), 0);
    connection_.flush();
}
