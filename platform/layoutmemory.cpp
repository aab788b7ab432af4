#include "layoutmemory.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#define QUIFFLE_GLIBC_HEAP 1
#else
#define QUIFFLE_GLIBC_HEAP 0
#endif

namespace quiffle {

namespace {

#if QUIFFLE_GLIBC_HEAP
// glibc's own defaults, restored when nothing needs the memory kept. Setting either
// ends glibc's habit of raising the size it maps separately after each big free;
// the size it has reached by then stays.
constexpr int defaultTrimThreshold = 128 * 1024;
constexpr int defaultMmapMax = 65536;

// Used only by the window's own thread.
int keepers = 0;
#endif

} // namespace

KeepFreedMemory::KeepFreedMemory()
{
#if QUIFFLE_GLIBC_HEAP
    if (keepers++ == 0)
        mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}

KeepFreedMemory::~KeepFreedMemory()
{
#if QUIFFLE_GLIBC_HEAP
    if (--keepers == 0) {
        mallopt(M_TRIM_THRESHOLD, defaultTrimThreshold);
        giveBackSpare();
    }
#endif
}

void KeepFreedMemory::giveBackSpare()
{
#if QUIFFLE_GLIBC_HEAP
    malloc_trim(0);
#endif
}

void KeepFreedMemory::giveBackUnlessKept()
{
#if QUIFFLE_GLIBC_HEAP
    if (keepers == 0)
        malloc_trim(0);
#endif
}

AllocateFromHeap::AllocateFromHeap()
{
#if QUIFFLE_GLIBC_HEAP
    mallopt(M_MMAP_MAX, 0);
#endif
}

AllocateFromHeap::~AllocateFromHeap()
{
#if QUIFFLE_GLIBC_HEAP
    mallopt(M_MMAP_MAX, defaultMmapMax);
#endif
}

HeapPrefill::HeapPrefill()
{
    next_.setSingleShot(true);
    next_.setInterval(0);
    connect(&next_, &QTimer::timeout, this, &HeapPrefill::step);
}

HeapPrefill::~HeapPrefill()
{
    stop();
}

void HeapPrefill::start(std::size_t bytes)
{
    stop();
#if QUIFFLE_GLIBC_HEAP
    // Until the first edit the pages are held twice over; a machine that would
    // miss that much memory goes without.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0 && bytes > std::size_t(pages) / 8 * std::size_t(pageSize))
        return;
    {
        const AllocateFromHeap fromHeap;
        block_ = static_cast<char *>(std::malloc(bytes));
    }
    if (!block_)
        return;
    size_ = bytes;
    touched_ = 0;
    next_.start();
#else
    (void)bytes;
#endif
}

void HeapPrefill::stop()
{
    next_.stop();
    std::free(block_);
    block_ = nullptr;
}

void HeapPrefill::step()
{
#if QUIFFLE_GLIBC_HEAP
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(size_, touched_ + sliceBytes);
    // Written through volatile: a block that is only written and freed may
    // otherwise never be written at all.
    volatile char *bytes = block_;
    for (std::size_t at = touched_; at < end; at += page)
        bytes[at] = 0;
    touched_ = end;
    if (touched_ < size_) {
        next_.start();
        return;
    }
    stop();
#endif
}

} // namespace quiffle
