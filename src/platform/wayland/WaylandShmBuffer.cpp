/*
 * Shares pixels with the compositor through an anonymous memory file, mapped here for painting and
 * passed over as a wl_buffer. free() fills empty slots through create() and returns the first idle
 * buffer; when it finds none, it records a debt. The compositor's release event reaches
 * released(), which clears the busy mark and runs the callback that settles the debt with one
 * repaint.
 */
#include "platform/wayland/WaylandShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

void WaylandShmBuffer::released(void* data, wl_buffer*) {
    auto* self = static_cast<WaylandShmBuffer*>(data);
    // Cleared before the callback, whose repaint may ask free() for this very buffer.
    self->busy_ = false;
    if (self->onRelease_) {
        self->onRelease_();
    }
}

WaylandShmBuffer::~WaylandShmBuffer() {
    if (buffer_ != nullptr) {
        wl_buffer_destroy(buffer_);
    }
    if (memory_ != nullptr) {
        ::munmap(memory_, bytes_);
    }
}

std::unique_ptr<WaylandShmBuffer> WaylandShmBuffer::create(wl_shm* shm, const QSize& size,
                                                           std::function<void()> onRelease) {
    // The largest size, 16384 x 16384 at 4 bytes a pixel, takes 1073741824 bytes, which still fits
    // the pool's int32_t size.
    if (shm == nullptr || size.isEmpty() || size.width() > 16384 || size.height() > 16384) {
        return nullptr;
    }
    const int stride = size.width() * 4;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(size.height());
    const int fd = ::memfd_create("ulvenor-ombry-backdrop", MFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
        ::close(fd);
        return nullptr;
    }
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<WaylandShmBuffer> b(new WaylandShmBuffer());
    b->memory_ = memory;
    b->bytes_ = bytes;
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes));
    b->buffer_ = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride,
                                           WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the pool's memory alive and the mapping outlives the descriptor, so both
    // can go now.
    wl_shm_pool_destroy(pool);
    ::close(fd);
    static const wl_buffer_listener listener{&WaylandShmBuffer::released};
    wl_buffer_add_listener(b->buffer_, &listener, b.get());
    // Little-endian ARGB8888 is Qt's premultiplied ARGB32 byte for byte.
    b->image_ = QImage(static_cast<uchar*>(memory), size.width(), size.height(), stride,
                       QImage::Format_ARGB32_Premultiplied);
    b->onRelease_ = std::move(onRelease);
    return b;
}

WaylandShmBuffer* WaylandShmBufferPair::free(wl_shm* shm, const QSize& size) {
    for (int i = 0; i < count_; ++i) {
        std::unique_ptr<WaylandShmBuffer>& buffer = buffers_[i];
        if (!buffer) {
            buffer = WaylandShmBuffer::create(shm, size, [this]() {
                if (owed_) {
                    // Cleared first, since repaint_ may call free() and owe anew.
                    owed_ = false;
                    repaint_();
                }
            });
        }
        // An existing buffer is returned whatever its size, so a new size needs reset() first.
        if (buffer && !buffer->busy()) {
            return buffer.get();
        }
    }
    owed_ = true;
    return nullptr;
}

void WaylandShmBufferPair::reset() {
    for (auto& buffer : buffers_) {
        buffer.reset();
    }
    owed_ = false;
}
