/* Samples what an X screen shows, as a user would see it, and says how long
 * any part of it showed a state that is neither the first nor the last one.
 *
 *   x11-frame-sampler SECONDS INTERVAL_MS X Y WIDTH HEIGHT [TILE [SEAM_Y SEAM_X0 SEAM_X1]]
 *
 * Reads the root window's X,Y,WIDTH×HEIGHT every INTERVAL_MS milliseconds
 * (at normal priority, like any client) for SECONDS, and keeps for every
 * TILE×TILE square (16 by default) its mean grey and its sharpness (the mean
 * difference between horizontal neighbours). A square is in neither state
 * when it differs from both the first and the last sample by more than a
 * few grey levels in either measure. Prints key=value lines:
 *   samples, interval_ms (the mean achieved), longest_neither_ms (and where:
 *   neither_x, neither_y, neither_at_ms after the start), sharpness_first,
 *   sharpness_last, sharpness_max (of the whole area, the largest seen) and
 *   sharpness_max_at_ms.
 * With SEAM_Y (root coordinates, inside the area), it also looks in every
 * sample for a horizontal seam where row SEAM_Y meets the row above it,
 * between columns SEAM_X0 and SEAM_X1. A blur changes smoothly from row to
 * row; a glass whose part above the row lags the part below it jumps there
 * wherever an edge moved. A column jumps when the step between the two rows
 * exceeds the larger step just above and just below by more than 4 grey
 * levels. Prints seam_max (the longest run of such columns in any sample,
 * in pixels), seam_max_at_ms and seam_frames (samples with a run of 4 or
 * more).
 * Build: cc -O2 -o x11-frame-sampler x11-frame-sampler.c -lxcb
 */
#include <xcb/xcb.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

typedef struct {
    float grey;
    float sharp;
} Tile;

static const float kGreyTolerance = 6.0f;
static const float kSharpTolerance = 4.0f;
static const int kSeamTolerance = 4;
static const int kSeamRun = 4;

static int same(const Tile* a, const Tile* b) {
    return fabsf(a->grey - b->grey) <= kGreyTolerance &&
           fabsf(a->sharp - b->sharp) <= kSharpTolerance;
}

int main(int argc, char** argv) {
    if (argc < 7) {
        fprintf(stderr, "usage: x11-frame-sampler SECONDS INTERVAL_MS X Y WIDTH HEIGHT [TILE]\n");
        return 2;
    }
    const double seconds = atof(argv[1]);
    const double interval = atof(argv[2]);
    const int x = atoi(argv[3]), y = atoi(argv[4]), w = atoi(argv[5]), h = atoi(argv[6]);
    const int tile = argc > 7 ? atoi(argv[7]) : 16;
    const int seamY = argc > 10 ? atoi(argv[8]) - y : -1;
    const int seamX0 = argc > 10 ? atoi(argv[9]) - x : 0;
    const int seamX1 = argc > 10 ? atoi(argv[10]) - x : 0;
    const int seamWanted =
        seamY >= 2 && seamY + 1 < h && seamX0 >= 0 && seamX1 > seamX0 && seamX1 <= w;
    if (argc > 10 && !seamWanted) {
        fprintf(stderr, "x11-frame-sampler: the seam row needs two rows on each side\n");
        return 2;
    }
    double seamMax = 0, seamMaxAt = 0;
    int seamFrames = 0;
    if (w < tile || h < tile || tile < 2) {
        fprintf(stderr, "x11-frame-sampler: area smaller than a tile\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "x11-frame-sampler: no display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const int tw = w / tile, th = h / tile, tiles = tw * th;
    const int capacity = (int)(seconds * 1000.0 / (interval > 0.5 ? interval : 0.5)) + 2;
    Tile* frames = calloc((size_t)capacity * (size_t)tiles, sizeof(Tile));
    double* times = calloc((size_t)capacity, sizeof(double));
    float* sharpness = calloc((size_t)capacity, sizeof(float));
    if (frames == NULL || times == NULL || sharpness == NULL) {
        return 1;
    }
    const double start = now_ms();
    int count = 0;
    while (count < capacity && now_ms() - start < seconds * 1000.0) {
        const double at = now_ms();
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, (int16_t)x,
                                              (int16_t)y, (uint16_t)w, (uint16_t)h, ~0u),
                                NULL);
        if (image == NULL || xcb_get_image_data_length(image) < w * h * 4) {
            fprintf(stderr, "x11-frame-sampler: cannot read the screen (depth 24 or 32 only)\n");
            return 1;
        }
        const uint8_t* data = xcb_get_image_data(image);
        Tile* frame = frames + (size_t)count * (size_t)tiles;
        double all = 0;
        for (int row = 0; row < th * tile; ++row) {
            const uint8_t* line = data + (size_t)row * (size_t)w * 4;
            int previous = -1;
            for (int col = 0; col < tw * tile; ++col) {
                const uint8_t* p = line + col * 4; /* B, G, R, x */
                const int grey = (p[2] * 11 + p[1] * 16 + p[0] * 5) / 32;
                Tile* t = frame + (row / tile) * tw + col / tile;
                t->grey += (float)grey;
                if (previous >= 0 && col % tile != 0) {
                    t->sharp += (float)abs(grey - previous);
                    all += abs(grey - previous);
                }
                previous = grey;
            }
        }
        for (int i = 0; i < tiles; ++i) {
            frame[i].grey /= (float)(tile * tile);
            frame[i].sharp /= (float)(tile * (tile - 1));
        }
        sharpness[count] = (float)(all / ((double)th * tile * (tw * (tile - 1))));
        if (seamWanted) {
            /* Per column, the step between row seamY-1 and row seamY less
             * the larger step just above and just below it; the longest run
             * of columns where that excess is over a few grey levels is the
             * seam's length (a lag of n pixels behind a moving edge leaves a
             * run about n long). */
            const uint8_t* r[4];
            for (int k = 0; k < 4; ++k) {
                r[k] = data + (size_t)(seamY - 2 + k) * (size_t)w * 4;
            }
            int run = 0, longestRun = 0;
            for (int col = seamX0; col < seamX1; ++col) {
                int g[4];
                for (int k = 0; k < 4; ++k) {
                    const uint8_t* p = r[k] + col * 4;
                    g[k] = (p[2] * 11 + p[1] * 16 + p[0] * 5) / 32;
                }
                const int above = abs(g[1] - g[0]), step = abs(g[2] - g[1]),
                          below = abs(g[3] - g[2]);
                run = step - (above > below ? above : below) > kSeamTolerance ? run + 1 : 0;
                longestRun = run > longestRun ? run : longestRun;
            }
            if (longestRun > seamMax) {
                seamMax = longestRun;
                seamMaxAt = at - start;
            }
            seamFrames += longestRun >= kSeamRun;
        }
        free(image);
        times[count++] = at - start;
        const double rest = interval - (now_ms() - at);
        if (rest > 0) {
            struct timespec ts = {(time_t)(rest / 1000), (long)(fmod(rest, 1000.0) * 1e6)};
            nanosleep(&ts, NULL);
        }
    }
    if (count < 2) {
        fprintf(stderr, "x11-frame-sampler: fewer than two samples\n");
        return 1;
    }
    const Tile* first = frames;
    const Tile* last = frames + (size_t)(count - 1) * (size_t)tiles;
    double longest = 0, longestAt = 0;
    int longestTile = -1;
    for (int i = 0; i < tiles; ++i) {
        double since = -1;
        for (int f = 0; f < count; ++f) {
            const Tile* t = frames + (size_t)f * (size_t)tiles + i;
            const int neither = !same(t, first + i) && !same(t, last + i);
            if (neither && since < 0) {
                since = times[f];
            } else if (!neither && since >= 0) {
                /* Shown from one sample until the next one that differs. */
                if (times[f] - since > longest) {
                    longest = times[f] - since;
                    longestAt = since;
                    longestTile = i;
                }
                since = -1;
            }
        }
    }
    int sharpest = 0;
    for (int f = 1; f < count; ++f) {
        if (sharpness[f] > sharpness[sharpest]) {
            sharpest = f;
        }
    }
    printf("samples=%d\n", count);
    printf("interval_ms=%.1f\n", times[count - 1] / (count - 1));
    printf("longest_neither_ms=%.0f\n", longest);
    if (longestTile >= 0) {
        printf("neither_x=%d\nneither_y=%d\nneither_at_ms=%.0f\n", x + (longestTile % tw) * tile,
               y + (longestTile / tw) * tile, longestAt);
    }
    printf("sharpness_first=%.2f\nsharpness_last=%.2f\n", sharpness[0], sharpness[count - 1]);
    printf("sharpness_max=%.2f\nsharpness_max_at_ms=%.0f\n", sharpness[sharpest], times[sharpest]);
    if (seamWanted) {
        printf("seam_max=%.1f\nseam_max_at_ms=%.0f\nseam_frames=%d\n", seamMax, seamMaxAt,
               seamFrames);
    }
    free(frames);
    free(times);
    free(sharpness);
    xcb_disconnect(c);
    return 0;
}
