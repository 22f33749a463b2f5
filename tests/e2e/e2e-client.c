/* Small X clients for the end-to-end scenarios, in one program:
 *   e2e-client app TITLE DIALOG_AFTER_SECONDS TYPED_FILE
 *       an application window TITLE (green), and after the delay a dialog
 *       "TITLE Dialog" (blue, type dialog, transient for it) of the same
 *       process; every printable key typed into either is appended to
 *       TYPED_FILE, prefixed with "main:" or "dialog:" per line
 *   e2e-client csd TITLE WIDTH HEIGHT LEFT RIGHT TOP BOTTOM
 *       a client-side decorated window: WIDTH x HEIGHT with an invisible
 *       margin announced in _GTK_FRAME_EXTENTS (drawn blue) around what it
 *       shows (green)
 * Both name their process in _NET_WM_PID and run until killed.
 */
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

/* Both are set by main before it calls run_app or run_csd; the helpers that talk to the server use
   them without checking. */
static xcb_connection_t* c;
static xcb_screen_t* screen;

/* Waits for the server's reply, so each call costs a round trip. The 0 is only_if_exists: a name
   not interned yet is created instead of coming back as none. A failed request yields
   XCB_ATOM_NONE, and free accepts the NULL reply. */
static xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

/* Monotonic seconds, so a change of the wall clock during a run can neither hurry nor delay the
   dialog. Only the difference between two calls means anything. */
static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* Channels run from 0 to 0xffff, so colour(0, 0xffff, 0) is full green. If the allocation fails,
   the screen's black pixel stands in and the window is still created. */
static uint32_t colour(uint16_t r, uint16_t g, uint16_t b) {
    xcb_alloc_color_reply_t* reply =
        xcb_alloc_color_reply(c, xcb_alloc_color(c, screen->default_colormap, r, g, b), NULL);
    uint32_t pixel = reply ? reply->pixel : screen->black_pixel;
    free(reply);
    return pixel;
}

/* Leaves the window unmapped: the caller maps it once the properties are in place, because a
   window manager reads them when it starts managing the window. */
static xcb_window_t make_window(const char* title, int width, int height, uint32_t background,
                                xcb_atom_t type, xcb_window_t transient_for) {
    const xcb_window_t w = xcb_generate_id(c);
    /* The values must follow the order of the mask bits, lowest first: the background pixel before
       the event mask. */
    const uint32_t values[] = {background, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 100, 100, (uint16_t)width,
                      (uint16_t)height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        (uint32_t)strlen(title), title);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                        (uint32_t)strlen(title), title);
    /* WM_CLASS holds two strings, instance and class, each ended by a NUL. sizeof counts both
       terminators, 11 + 10 = 21 bytes, where strlen would stop at 10. */
    static const char klass[] = "e2e-client\0E2EClient";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof klass, klass);
    const uint32_t pid = (uint32_t)getpid();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                        &pid);
    /* WM_HINTS: input = True, so the window manager gives it the focus. */
    const uint32_t hints[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9,
                        hints);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        1, &type);
    if (transient_for != XCB_WINDOW_NONE) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &transient_for);
    }
    return w;
}

/* The keysym of a key press, without modifiers; printable Latin-1 only. */
static int typed_char(const xcb_key_press_event_t* e) {
    /* Asks for one keycode, so syms[0] is its first, unshifted symbol: on a usual layout Shift+A
       gives 'a'. Return and the arrow keys have keysyms above 0x7e and yield -1, as does a failed
       reply. */
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, e->detail, 1), NULL);
    int ch = -1;
    if (map != NULL) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        if (xcb_get_keyboard_mapping_keysyms_length(map) > 0 && syms[0] >= 0x20 && syms[0] < 0x7f) {
            ch = (int)syms[0];
        }
        free(map);
    }
    return ch;
}

/* The context lives for one call. The server carries out requests in order, so it can be freed
   right after the fill is queued; flushing is left to the caller. */
static void fill(xcb_window_t w, uint32_t pixel, int x, int y, int width, int height) {
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, w, XCB_GC_FOREGROUND, &pixel);
    const xcb_rectangle_t r = {(int16_t)x, (int16_t)y, (uint16_t)width, (uint16_t)height};
    xcb_poly_fill_rectangle(c, w, gc, 1, &r);
    xcb_free_gc(c, gc);
}

static int run_app(const char* title, double dialog_after, const char* typed_path) {
    const xcb_atom_t normal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t dialog_type = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    const xcb_window_t main_window =
        make_window(title, 500, 350, colour(0, 0xffff, 0), normal, XCB_WINDOW_NONE);
    char dialog_title[256];
    snprintf(dialog_title, sizeof dialog_title, "%s Dialog", title);
    /* Created up front but mapped only after the delay, so the loop has nothing left to do but
       show it. */
    const xcb_window_t dialog =
        make_window(dialog_title, 300, 150, colour(0, 0, 0xffff), dialog_type, main_window);
    xcb_map_window(c, main_window);
    xcb_flush(c);
    FILE* typed = fopen(typed_path, "a");
    if (typed == NULL) {
        return 1;
    }
    /* Line buffering passes each finished line on at once. The process normally ends by being
       killed, which would lose whatever a full buffer still held. */
    setvbuf(typed, NULL, _IOLBF, 0);
    const double start = now();
    int dialog_shown = 0;
    struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        if (!dialog_shown && now() - start >= dialog_after) {
            xcb_map_window(c, dialog);
            xcb_flush(c);
            dialog_shown = 1;
        }
        /* Waits at most 50 ms, so the dialog's delay is checked even when no event arrives. */
        poll(&fd, 1, 50);
        xcb_generic_event_t* event;
        /* Drained until NULL, because one wakeup can bring several events, and typed_char's wait
           for its reply can queue more inside xcb, where poll on the descriptor does not see them. */
        while ((event = xcb_poll_for_event(c)) != NULL) {
            /* The top bit marks an event sent by another client; masking it off lets such key
               presses count too. */
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                const xcb_key_press_event_t* e = (const xcb_key_press_event_t*)event;
                const int ch = typed_char(e);
                if (ch >= 0) {
                    fprintf(typed, "%s:%c\n", e->event == dialog ? "dialog" : "main", ch);
                }
            }
            free(event);
        }
        if (xcb_connection_has_error(c)) {
            return 0;
        }
    }
}

static int run_csd(const char* title, int width, int height, const int margin[4]) {
    const xcb_window_t w = make_window(title, width, height, colour(0, 0, 0xffff),
                                       atom("_NET_WM_WINDOW_TYPE_NORMAL"), XCB_WINDOW_NONE);
    const uint32_t extents[4] = {(uint32_t)margin[0], (uint32_t)margin[1], (uint32_t)margin[2],
                                 (uint32_t)margin[3]};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                        32, 4, extents);
    /* _MOTIF_WM_HINTS: no decorations, as client-side decorated windows ask. */
    const uint32_t motif[5] = {2, 0, 0, 0, 0};
    /* The property uses its own name as its type, so one atom serves for both. */
    const xcb_atom_t motif_atom = atom("_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, motif_atom, motif_atom, 32, 5, motif);
    xcb_map_window(c, w);
    xcb_flush(c);
    const uint32_t green = colour(0, 0xffff, 0);
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(c)) != NULL) {
        if ((event->response_type & 0x7f) == XCB_EXPOSE) {
            /* The server repaints only the blue background, so the green is drawn again at each
               expose. With 500 x 400 and margins 20 20 10 30 it starts at (20, 10) and measures
               460 x 360. */
            fill(w, green, margin[0], margin[2], width - margin[0] - margin[1],
                 height - margin[2] - margin[3]);
            xcb_flush(c);
        }
        free(event);
    }
    return 0;
}

int main(int argc, char** argv) {
    c = xcb_connect(NULL, NULL);
    /* xcb_connect does not return NULL on failure, so the error state has to be asked for. */
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "e2e-client: no display\n");
        return 1;
    }
    screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (argc == 5 && strcmp(argv[1], "app") == 0) {
        return run_app(argv[2], atof(argv[3]), argv[4]);
    }
    if (argc == 9 && strcmp(argv[1], "csd") == 0) {
        /* Left, right, top, bottom: the order _GTK_FRAME_EXTENTS uses, so run_csd can copy the
           array straight into the property. */
        const int margin[4] = {atoi(argv[5]), atoi(argv[6]), atoi(argv[7]), atoi(argv[8])};
        return run_csd(argv[2], atoi(argv[3]), atoi(argv[4]), margin);
    }
    fprintf(stderr, "usage: e2e-client app TITLE DIALOG_AFTER TYPED_FILE | "
                    "csd TITLE WIDTH HEIGHT LEFT RIGHT TOP BOTTOM\n");
    return 2;
}
