/* A click for the KWin end-to-end scenarios, through KWin's fake input:
 *   fake-pointer-client X Y
 * moves the pointer to X Y (layout coordinates) and presses and releases
 * the left button there. KWin offers fake input only to a program named in
 * a desktop file of its own (X-KDE-Wayland-Interfaces). While it runs the
 * seat has a pointer, which clients see come (the headless seat has none):
 * it waits a moment before it moves and after it clicks, so that they have
 * asked for theirs. Exit status 2 when KWin does not offer fake input.
 */
#include "fake-input-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input* fake;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 3) {
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 3);
    }
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static void pause_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s X Y\n", argv[0]);
        return 1;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    static const struct wl_registry_listener listener = {global, global_remove};
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (fake == NULL) {
        fprintf(stderr, "KWin offers no fake input to this program\n");
        return 2;
    }
    org_kde_kwin_fake_input_authenticate(fake, "ulvenor-ombry tests", "a click in a test");
    wl_display_roundtrip(display);
    pause_ms(1500);
    org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_int(atoi(argv[1])),
                                                    wl_fixed_from_int(atoi(argv[2])));
    wl_display_roundtrip(display);
    pause_ms(500);
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    wl_display_roundtrip(display);
    pause_ms(100);
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    wl_display_roundtrip(display);
    pause_ms(1000);
    org_kde_kwin_fake_input_destroy(fake);
    wl_display_disconnect(display);
    return 0;
}
