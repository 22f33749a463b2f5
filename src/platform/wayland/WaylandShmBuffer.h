#pragma once

// One ARGB pixel buffer in shared memory that the compositor reads: an image
// to paint into with QPainter and the wl_buffer to attach. Busy from attach
// until the compositor releases it. Main thread.

#include <QImage>
#include <QSize>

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

/// The two buffers a surface alternates between, so that one is painted while
/// the compositor still reads the other. Main thread.
class WaylandShmBufferPair {
public:
    /// repaint runs when a paint found both buffers busy and one came back.
    explicit WaylandShmBufferPair(std::function<void()> repaint) : repaint_(std::move(repaint)) {}

    /// A buffer of size the compositor is not reading, made on first use;
    /// null when both are busy (the repaint is then owed) or no memory.
    WaylandShmBuffer* free(wl_shm* shm, const QSize& size);
    /// Drops both buffers and any owed repaint: a new size, or a surface
    /// destroyed (which releases nothing).
    void reset();

private:
    std::function<void()> repaint_;
    bool owed_ = false;
    std::unique_ptr<WaylandShmBuffer> buffers_[2];
};
