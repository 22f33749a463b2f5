#pragma once

// One ARGB pixel buffer in shared memory that the compositor reads: an image
// to paint into with QPainter and the wl_buffer to attach. Busy from attach
// until the compositor releases it. Main thread.

#include <QImage>
#include <QSize>

#include <algorithm>
#include <functional>
#include <memory>

struct wl_buffer;
struct wl_shm;

class WaylandShmBuffer {
public:
    ~WaylandShmBuffer();
    WaylandShmBuffer(const WaylandShmBuffer&) = delete;
    WaylandShmBuffer& operator=(const WaylandShmBuffer&) = delete;

    /// A buffer of size pixels, or null when the memory cannot be had.
    /// onRelease runs whenever the compositor is done reading it.
    static std::unique_ptr<WaylandShmBuffer> create(wl_shm* shm, const QSize& size,
                                                    std::function<void()> onRelease);

    /// Premultiplied ARGB, the layout of the shared memory's format.
    QImage& image() { return image_; }
    wl_buffer* buffer() const { return buffer_; }
    QSize size() const { return image_.size(); }

    bool busy() const { return busy_; }
    /// Marks the buffer attached: busy until released.
    void setBusy() { busy_ = true; }

private:
    WaylandShmBuffer() = default;
    static void released(void* data, wl_buffer* buffer);

    wl_buffer* buffer_ = nullptr;
    void* memory_ = nullptr;
    size_t bytes_ = 0;
    QImage image_;
    bool busy_ = false;
    std::function<void()> onRelease_;
};

/// The buffers a surface takes turns with, so that one is painted while the
/// compositor still reads the others: two, or three where a frame must not
/// wait for the compositor to give one back (a compositor holds the buffer
/// it shows and the one committed until its next repaint). Each is made on
/// first need. Main thread.
class WaylandShmBufferPair {
public:
    /// repaint runs when a paint found every buffer busy and one came back.
    explicit WaylandShmBufferPair(std::function<void()> repaint, int count = 2)
        : repaint_(std::move(repaint)), count_(std::clamp(count, 1, kMost)) {}

    /// A buffer of size the compositor is not reading, made on first use;
    /// null when all are busy (the repaint is then owed) or no memory.
    WaylandShmBuffer* free(wl_shm* shm, const QSize& size);
    /// Drops the buffers and any owed repaint: a new size, or a surface
    /// destroyed (which releases nothing).
    void reset();

private:
    static constexpr int kMost = 3;
    std::function<void()> repaint_;
    int count_;
    bool owed_ = false;
    std::unique_ptr<WaylandShmBuffer> buffers_[kMost];
};
