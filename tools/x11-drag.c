/* Moves a window back and forth at a steady rate, as a drag would, from one
 * process (so the rate holds and the mover itself costs next to nothing).
 *
 *   x11-drag WINDOW SECONDS MOVES_PER_SECOND X Y DX DY STEPS
 *
 * Asks for WINDOW (decimal or 0x hex) at X + k·DX, Y + k·DY, k going 0 … STEPS
 * and back, MOVES_PER_SECOND times a second for SECONDS, through an ordinary
 * ConfigureWindow (a window manager turns it into a move of its frame).
 * Prints the moves made and the rate achieved.
 * Build: cc -O2 -o x11-drag x11-drag.c -lxcb
 */
#include <xcb/xcb.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now_s(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
    if (argc < 9) {
        fprintf(stderr, "usage: x11-drag WINDOW SECONDS MOVES_PER_SECOND X Y DX DY STEPS\n");
        return 2;
    }
    const xcb_window_t window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    const double seconds = atof(argv[2]), rate = atof(argv[3]);
    const int x = atoi(argv[4]), y = atoi(argv[5]), dx = atoi(argv[6]), dy = atoi(argv[7]);
    const int steps = atoi(argv[8]);
    if (rate <= 0 || steps < 1) {
        fprintf(stderr, "x11-drag: the rate and the steps must be positive\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "x11-drag: no display\n");
        return 1;
    }
    const double start = now_s();
    int moves = 0;
    while (now_s() - start < seconds) {
        const int phase = moves % (2 * steps);
        const int k = phase <= steps ? phase : 2 * steps - phase;
        const uint32_t position[] = {(uint32_t)(x + k * dx), (uint32_t)(y + k * dy)};
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
        /* A round trip, so the moves never pile up in the server's queue. */
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
        ++moves;
        const double next = start + moves / rate - now_s();
        if (next > 0) {
            struct timespec ts = {(time_t)next, (long)(fmod(next, 1.0) * 1e9)};
            nanosleep(&ts, NULL);
        }
    }
    printf("moves=%d\nrate=%.1f\n", moves, moves / (now_s() - start));
    xcb_disconnect(c);
    return 0;
}
