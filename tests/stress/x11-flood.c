/* A hostile X client for the stress suite.
 *   x11-flood churn SECONDS RATE   creates and destroys windows RATE times a
 *                                   second, republishing _NET_CLIENT_LIST
 *   x11-flood bogus-list COUNT      publishes a _NET_CLIENT_LIST of COUNT
 *                                   made-up window ids on the root
 *   x11-flood storm SECONDS COUNT   makes COUNT small windows and maps and
 *                                   unmaps all of them, round after round
 *                                   (a window manager manages each), as
 *                                   fast as the server takes it; prints the
 *                                   rounds
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

/* The 0 asks the server to create the atom if it does not exist yet. Without a reply the result is
   XCB_ATOM_NONE, and free() accepts the null pointer. */
static xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

/* The monotonic clock keeps the run length right when the system time is changed meanwhile. */
static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: x11-flood churn SECONDS RATE | bogus-list COUNT\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    /* xcb_connect() returns an object even when it fails, so the error has to be asked for; a null
       check would not notice it. */
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "x11-flood: no display\n");
        return 1;
    }
    xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t list = atom(c, "_NET_CLIENT_LIST");
    if (strcmp(argv[1], "bogus-list") == 0) {
        const uint32_t count = (uint32_t)atoi(argv[2]);
        /* At least one element is allocated, because malloc(0) may return a null pointer. */
        uint32_t* ids = malloc(sizeof(uint32_t) * (count ? count : 1));
        for (uint32_t i = 0; i < count; ++i) {
            ids[i] = 0x7000000u + i;
        }
        /* Replaces the whole property in one request, so a count of 0 publishes an empty list. */
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, s->root, list, XCB_ATOM_WINDOW, 32, count,
                            ids);
        /* The reply is not needed, the round trip is: it sends the buffered requests and waits
           until the server has handled them. Disconnecting straight away could lose the property
           change. */
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
        free(ids);
        xcb_disconnect(c);
        return 0;
    }
    if (strcmp(argv[1], "storm") == 0) {
        const double end = now() + atof(argv[2]);
        const int count = argc > 3 ? atoi(argv[3]) : 1000;
        xcb_window_t* windows = malloc(sizeof(xcb_window_t) * (size_t)(count > 0 ? count : 1));
        for (int i = 0; i < count; ++i) {
            windows[i] = xcb_generate_id(c);
            /* Windows sit in rows of 64, 12 pixels apart: number 65 goes to x = 12, y = 12. */
            xcb_create_window(c, XCB_COPY_FROM_PARENT, windows[i], s->root, (int16_t)(i % 64 * 12),
                              (int16_t)(i / 64 * 12), 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              s->root_visual, 0, NULL);
        }
        long rounds = 0;
        /* The time is checked between rounds, so a round that has begun is finished. */
        while (now() < end) {
            for (int i = 0; i < count; ++i) {
                xcb_map_window(c, windows[i]);
            }
            /* Waits until the server has taken the whole batch of maps before the unmaps follow,
               which also keeps requests from piling up. */
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
            for (int i = 0; i < count; ++i) {
                xcb_unmap_window(c, windows[i]);
            }
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
            ++rounds;
        }
        printf("%ld\n", rounds);
        free(windows);
        xcb_disconnect(c);
        return 0;
    }
    const double seconds = atof(argv[2]);
    const double rate = argc > 3 ? atof(argv[3]) : 300;
    const double end = now() + seconds;
    long made = 0;
    while (now() < end) {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, 0, NULL);
        xcb_map_window(c, w);
        /* Appending adds this id without touching the rest. The window is destroyed next, so the
           list gathers ids of windows that no longer exist. */
        xcb_change_property(c, XCB_PROP_MODE_APPEND, s->root, list, XCB_ATOM_WINDOW, 32, 1, &w);
        xcb_destroy_window(c, w);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
        ++made;
        /* A rate of 300 gives a pause of 3333333 ns. The round trip above adds to it, so the real
           rate is somewhat lower. */
        struct timespec pause = {0, (long)(1e9 / rate)};
        nanosleep(&pause, NULL);
    }
    printf("%ld\n", made);
    xcb_disconnect(c);
    return 0;
}
