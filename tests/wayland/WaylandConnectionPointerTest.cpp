// Our connection and the seat's pointer, against a small compositor run
// inside the test: no pointer is asked for before a surface wants clicks
// or while the seat has none (some compositors break a client that asks),
// presses reach the handler of the surface under the pointer only, and the
// pointer is given back when the seat loses it.
#include "platform/wayland/WaylandConnection.h"

#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <linux/input-event-codes.h>
#include <mutex>
#include <thread>
#include <vector>
#include <wayland-client.h>
#include <wayland-server.h>

#include <gtest/gtest.h>

namespace {

/// A compositor with surfaces, shared memory and a seat whose capabilities
/// the test sets; it counts the pointers asked for. Runs on a thread of its
/// own; onServer() runs work there.
class FakeCompositor {
public:
    // The socket is created in XDG_RUNTIME_DIR, so that must be set before construction. Socket
    // and globals are ready before the thread starts, so a client may connect as soon as the
    // constructor returns. From then until the join in the destructor, only the thread may use the
    // display and its resources.
    FakeCompositor() {
        display_ = wl_display_create();
        socket_ = wl_display_add_socket_auto(display_);
        wl_display_init_shm(display_);
        wl_global_create(display_, &wl_compositor_interface, 4, this, &bindCompositor);
        wl_global_create(display_, &wl_seat_interface, 5, this, &bindSeat);
        thread_ = std::thread([this]() {
            wl_event_loop* loop = wl_display_get_event_loop(display_);
            while (!stop_) {
                // The 5 ms limit matters when no client sends anything: without it, queued work
                // and stop_ would go unnoticed until the next request.
                wl_event_loop_dispatch(loop, 5);
                runQueued();
                // Events sent by request handlers or queued work stay in the clients' buffers
                // until this flush.
                wl_display_flush_clients(display_);
            }
        });
    }
    // The thread is joined first, so that nothing else uses the display while it is taken down.
    // Destroying the clients runs the resource destructors below, which still write to seat_ and
    // pointer_.
    ~FakeCompositor() {
        stop_ = true;
        thread_.join();
        wl_display_destroy_clients(display_);
        wl_display_destroy(display_);
    }

    const char* socket() const { return socket_; }

    /// Runs work on the compositor's thread and waits for it.
    void onServer(std::function<void()> work) {
        // The wait ends when runQueued() has run and cleared the queue, so work may capture the
        // caller's locals by reference. Work must not call onServer() itself: runQueued() holds
        // mutex_ while it runs, and the compositor's thread would wait for itself.
        std::unique_lock lock(mutex_);
        queue_.push_back(std::move(work));
        done_.wait(lock, [this]() { return queue_.empty(); });
    }

    void setCapabilities(uint32_t capabilities) {
        onServer([this, capabilities]() {
            // Stored as well as sent: a client that binds the seat later gets the value from
            // bindSeat().
            capabilities_ = capabilities;
            if (seat_ != nullptr) {
                wl_seat_send_capabilities(seat_, capabilities);
            }
        });
    }
    int pointersAskedFor() {
        int n = 0;
        // Counts the requests the compositor has handled so far, so a test has to settle() first
        // for a request still on its way to show up.
        onServer([&]() { n = pointersAsked_; });
        return n;
    }
    bool pointerAlive() {
        bool alive = false;
        onServer([&]() { alive = pointer_ != nullptr; });
        return alive;
    }
    /// The pointer enters the client's surface with this object id.
    void enter(uint32_t surfaceId) {
        onServer([this, surfaceId]() {
            // Null when the client's request to create the surface has not been handled yet; then
            // no enter is sent and on_ stays as it was.
            wl_resource* surface = wl_client_get_object(client_, surfaceId);
            if (pointer_ != nullptr && surface != nullptr) {
                wl_pointer_send_enter(pointer_, ++serial_, surface, 0, 0);
                on_ = surface;
            }
        });
    }
    void leave() {
        onServer([this]() {
            // A leave event has to name the surface being left, which is why enter() remembers it
            // in on_. With nothing entered this does nothing.
            if (pointer_ != nullptr && on_ != nullptr) {
                wl_pointer_send_leave(pointer_, ++serial_, on_);
                on_ = nullptr;
            }
        });
    }
    void button(uint32_t button, uint32_t state) {
        onServer([this, button, state]() {
            // Sent whether or not a surface was entered, so the tests can deliver presses that
            // belong to no surface and see that the connection drops them.
            if (pointer_ != nullptr) {
                wl_pointer_send_button(pointer_, ++serial_, 0, button, state);
            }
        });
    }

private:
    void runQueued() {
        // The lock is held while the work runs and the queue is cleared before the waiters are
        // woken, because an empty queue is what onServer() takes as the sign that its work is
        // done.
        std::lock_guard lock(mutex_);
        for (auto& work : queue_) {
            work();
        }
        queue_.clear();
        done_.notify_all();
    }

    static void destroyResource(wl_client*, wl_resource* resource) {
        wl_resource_destroy(resource);
    }

    static void bindCompositor(wl_client* client, void* data, uint32_t version, uint32_t id) {
        // libwayland keeps the pointer to a request table, so the tables are static and outlive
        // each resource. Fields are set by name, leaving requests newer than the announced version
        // 4 null; a client bound at that version cannot send them.
        static const struct wl_surface_interface surfaceRequests = [] {
            struct wl_surface_interface r {};
            r.destroy = &destroyResource;
            r.attach = [](wl_client*, wl_resource*, wl_resource*, int32_t, int32_t) {};
            r.damage = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {};
            r.frame = [](wl_client* c, wl_resource* s, uint32_t cb) {
                wl_resource* callback = wl_resource_create(c, &wl_callback_interface, 1, cb);
                // Answered at once rather than after a commit, so a client waiting for a frame is
                // never held up. The done event ends the callback's life, hence the destroy right
                // after it.
                wl_callback_send_done(callback, 0);
                wl_resource_destroy(callback);
                (void)s;
            };
            r.set_opaque_region = [](wl_client*, wl_resource*, wl_resource*) {};
            r.set_input_region = [](wl_client*, wl_resource*, wl_resource*) {};
            r.commit = [](wl_client*, wl_resource*) {};
            r.set_buffer_transform = [](wl_client*, wl_resource*, int32_t) {};
            r.set_buffer_scale = [](wl_client*, wl_resource*, int32_t) {};
            r.damage_buffer = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {};
            return r;
        }();
        static const struct wl_region_interface regionRequests = [] {
            struct wl_region_interface r {};
            r.destroy = &destroyResource;
            r.add = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {};
            r.subtract = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {};
            return r;
        }();
        // Filled by position, in the protocol's order: create_surface, then create_region.
        static const struct wl_compositor_interface requests = {
            [](wl_client* c, wl_resource* r, uint32_t surfaceId) {
                wl_resource* s = wl_resource_create(c, &wl_surface_interface,
                                                    wl_resource_get_version(r), surfaceId);
                wl_resource_set_implementation(s, &surfaceRequests, nullptr, nullptr);
            },
            [](wl_client* c, wl_resource*, uint32_t regionId) {
                wl_resource* region = wl_resource_create(c, &wl_region_interface, 1, regionId);
                wl_resource_set_implementation(region, &regionRequests, nullptr, nullptr);
            }};
        wl_resource* resource =
            wl_resource_create(client, &wl_compositor_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(resource, &requests, data, nullptr);
    }

    static void bindSeat(wl_client* client, void* data, uint32_t version, uint32_t id) {
        auto* self = static_cast<FakeCompositor*>(data);
        static const struct wl_pointer_interface pointerRequests = {
            [](wl_client*, wl_resource*, uint32_t, wl_resource*, int32_t, int32_t) {},
            &destroyResource};
        static const struct wl_seat_interface requests = {
            [](wl_client* c, wl_resource* seat, uint32_t pointerId) {
                auto* compositor = static_cast<FakeCompositor*>(wl_resource_get_user_data(seat));
                // Counted without looking at capabilities_, so a pointer asked for while the seat
                // has none shows up in the tests.
                ++compositor->pointersAsked_;
                wl_resource* pointer = wl_resource_create(c, &wl_pointer_interface,
                                                          wl_resource_get_version(seat), pointerId);
                wl_resource_set_implementation(
                    pointer, &pointerRequests, compositor, [](wl_resource* r) {
                        auto* owner = static_cast<FakeCompositor*>(wl_resource_get_user_data(r));
                        // Runs when the client releases the pointer and also when it disconnects.
                        // The comparison keeps the end of an older pointer from clearing a newer
                        // one.
                        if (owner->pointer_ == r) {
                            owner->pointer_ = nullptr;
                        }
                    });
                compositor->pointer_ = pointer;
            },
            [](wl_client*, wl_resource*, uint32_t) {}, [](wl_client*, wl_resource*, uint32_t) {},
            &destroyResource};
        wl_resource* seat =
            wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(seat, &requests, self, [](wl_resource* r) {
            auto* owner = static_cast<FakeCompositor*>(wl_resource_get_user_data(r));
            if (owner->seat_ == r) {
                owner->seat_ = nullptr;
            }
        });
        // One client and one seat are tracked; a later bind takes their place.
        self->seat_ = seat;
        self->client_ = client;
        // A new seat tells its capabilities at once, so the client learns them without waiting for
        // a change. Until a test sets others this is the keyboard alone.
        wl_seat_send_capabilities(seat, self->capabilities_);
    }

    wl_display* display_ = nullptr;
    const char* socket_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::condition_variable done_;
    // Guarded by mutex_; done_ is signalled when it has been emptied.
    std::vector<std::function<void()>> queue_;

    // The compositor's thread only.
    uint32_t capabilities_ = WL_SEAT_CAPABILITY_KEYBOARD;
    wl_client* client_ = nullptr;
    wl_resource* seat_ = nullptr;
    wl_resource* pointer_ = nullptr;
    wl_resource* on_ = nullptr;
    int pointersAsked_ = 0;
    uint32_t serial_ = 0;
};

// Gives each test a compositor in a temporary runtime directory and a connection to it, with the
// environment pointed there meanwhile. Tests change the compositor's state, call settle(), then
// look at either side.
class WaylandConnectionPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        savedDisplay_ = qgetenv("WAYLAND_DISPLAY");
        ASSERT_TRUE(runtime_.isValid());
        // Has to come before the compositor, whose socket is created in this directory.
        // WAYLAND_DISPLAY can only follow it, as the socket's name is chosen then.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        compositor_ = std::make_unique<FakeCompositor>();
        ASSERT_NE(compositor_->socket(), nullptr);
        qputenv("WAYLAND_DISPLAY", compositor_->socket());
        QString error;
        connection_ = WaylandConnection::open(&error, false);
        ASSERT_TRUE(connection_) << error.toStdString();
    }
    void TearDown() override {
        // Handlers may refer to locals of the test body, which are gone by now, so they are
        // dropped first. The surfaces are proxies of the connection and have to be destroyed
        // before it.
        for (wl_surface* s : surfaces_) {
            if (connection_) {
                connection_->setClickHandler(s, {});
            }
            wl_surface_destroy(s);
        }
        connection_.reset();
        compositor_.reset();
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
        qputenv("WAYLAND_DISPLAY", savedDisplay_);
    }

    // Creates a surface that TearDown() destroys. The compositor knows it only once the request
    // has arrived, so settle() before passing it to enter().
    wl_surface* surface() {
        wl_surface* s = wl_compositor_create_surface(connection_->compositor());
        surfaces_.push_back(s);
        return s;
    }
    // Both ends of a connection use the same object ids, so the compositor can look up the surface
    // by this number.
    static uint32_t id(wl_surface* s) { return wl_proxy_get_id(reinterpret_cast<wl_proxy*>(s)); }
    /// Lets every event the compositor sent so far reach the connection, and
    /// what the connection asked in answer (the pointer, say) reach the
    /// compositor: a request made while the first round trip's events are
    /// dispatched leaves after its sync, so only a second one is behind it.
    void settle() {
        // A failed assertion leaves settle() only; the calling test records the failure and goes
        // on.
        ASSERT_TRUE(connection_->roundtrip());
        ASSERT_TRUE(connection_->roundtrip());
    }

    QTemporaryDir runtime_;
    QByteArray savedRuntime_;
    QByteArray savedDisplay_;
    std::unique_ptr<FakeCompositor> compositor_;
    std::unique_ptr<WaylandConnection> connection_;
    std::vector<wl_surface*> surfaces_;
};

TEST_F(WaylandConnectionPointerTest, asksForThePointerOnlyWhenWantedAndThere) {
    // A seat with a pointer, but no surface wants clicks yet.
    compositor_->setCapabilities(WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD);
    settle();
    // Shows that the capabilities did arrive, so the count of 0 below is a decision of the
    // connection and not an event still under way.
    EXPECT_TRUE(connection_->seatHasPointer());
    EXPECT_EQ(compositor_->pointersAskedFor(), 0);

    // The pointer goes; then a surface wants clicks: still none asked for.
    compositor_->setCapabilities(WL_SEAT_CAPABILITY_KEYBOARD);
    settle();
    wl_surface* backdrop = surface();
    connection_->setClickHandler(backdrop, []() {});
    settle();
    EXPECT_EQ(compositor_->pointersAskedFor(), 0);

    // A pointer appears: asked for once; it goes: given back.
    compositor_->setCapabilities(WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD);
    settle();
    // The handler set while the seat had no pointer is enough; it is not set again. The count is a
    // running total, so 1 also covers the earlier stages.
    EXPECT_EQ(compositor_->pointersAskedFor(), 1);
    EXPECT_TRUE(compositor_->pointerAlive());
    compositor_->setCapabilities(WL_SEAT_CAPABILITY_KEYBOARD);
    settle();
    settle();
    // pointer_ becomes null only through the resource's destructor. With the client still
    // connected, that means its release request arrived.
    EXPECT_FALSE(compositor_->pointerAlive());
}

// The steps build on each other: the surface entered and the count of clicks carry over, so their
// order matters and clicksAfter is a running total. Left and right presses count, which takes it
// from 0 to 1 and then 2; a middle press and a release do not.
TEST_F(WaylandConnectionPointerTest, aPressRunsTheHandlerOfTheSurfaceUnderThePointer) {
    compositor_->setCapabilities(WL_SEAT_CAPABILITY_POINTER);
    wl_surface* backdrop = surface();
    wl_surface* other = surface();
    int clicks = 0;
    connection_->setClickHandler(backdrop, [&clicks]() { ++clicks; });
    settle();
    // Without a pointer button() sends nothing, and the steps expecting no click would pass
    // without testing anything.
    ASSERT_EQ(compositor_->pointersAskedFor(), 1);

    const struct {
        const char* what;
        std::function<void()> act;
        int clicksAfter;
    } steps[] = {
        {"a press before the pointer entered anything",
         [&]() { compositor_->button(BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED); }, 0},
        {"a press on a surface without a handler",
         [&]() {
             compositor_->enter(id(other));
             compositor_->button(BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
         },
         0},
        {"a left press on the backdrop",
         [&]() {
             // The pointer is still on the other surface from the step before, and has to leave it
             // before entering the next.
             compositor_->leave();
             compositor_->enter(id(backdrop));
             compositor_->button(BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
         },
         1},
        {"its release", [&]() { compositor_->button(BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED); },
         1},
        {"a middle press",
         [&]() { compositor_->button(BTN_MIDDLE, WL_POINTER_BUTTON_STATE_PRESSED); }, 1},
        {"a right press",
         [&]() { compositor_->button(BTN_RIGHT, WL_POINTER_BUTTON_STATE_PRESSED); }, 2},
        {"a press after the pointer left",
         [&]() {
             compositor_->leave();
             compositor_->button(BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
         },
         2},
        {"a press once the backdrop no longer wants clicks",
         [&]() {
             compositor_->enter(id(backdrop));
             // Taken back before the press is sent, so the count has to stay at 2 although the
             // last surface entered is the backdrop.
             connection_->setClickHandler(backdrop, {});
             compositor_->button(BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
         },
         2},
    };
    for (const auto& step : steps) {
        step.act();
        // Events keep their order on the connection, so the round trip's answer comes behind those
        // the step sent, and the handler has had its chance to run before the count is read.
        settle();
        EXPECT_EQ(clicks, step.clicksAfter) << step.what;
    }
}

} // namespace
