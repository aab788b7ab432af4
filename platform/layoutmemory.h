// Memory for the layout of a paragraph of millions of characters.
//
// Qt lays a paragraph out in one piece and sets aside some bytes per character for
// it (its character attributes and glyph arrays), freed and asked for again after
// every edit of that paragraph. glibc serves a request that big with a mapping of
// its own and unmaps it when it is freed, so each edit of such a paragraph gets
// fresh pages from the kernel, a page fault for every page of the layout, which
// for a long line costs much of every typed letter (the README has the figures).
//
// The pane keeps that memory instead: while it holds such a paragraph the heap
// keeps what is freed at its top, its layouts after the first are made in the
// heap, and before the first edit the top of the heap is filled in advance with
// pages the next layout takes over. Elsewhere glibc works as it always does.
#pragma once

#include <cstddef>

#include <QObject>
#include <QTimer>

namespace quiffle {

// While at least one of these lives, freed memory at the top of the heap stays in
// the process for the next allocation; when the last one goes, all the free
// memory the heap can give back goes back to the system.
class KeepFreedMemory
{
public:
    KeepFreedMemory();
    ~KeepFreedMemory();
    KeepFreedMemory(const KeepFreedMemory &) = delete;
    KeepFreedMemory &operator=(const KeepFreedMemory &) = delete;

    // Gives the free memory the heap holds back to the system now.
    static void giveBackSpare();
    // The same, unless the memory is being kept.
    static void giveBackUnlessKept();
};

// Allocations made while one of these lives come from the heap, however large.
// Held for a moment only: the layout of one paragraph.
class AllocateFromHeap
{
public:
    AllocateFromHeap();
    ~AllocateFromHeap();
    AllocateFromHeap(const AllocateFromHeap &) = delete;
    AllocateFromHeap &operator=(const AllocateFromHeap &) = delete;
};

// Puts pages at the top of the heap, a slice at a time between turns of the event
// loop: a block of the given size is taken from the heap, each page of it
// touched, and the block freed again, its pages kept (a KeepFreedMemory must
// live meanwhile). Stopping early frees what was touched so far. No prefill is made
// of more than an eighth of the machine's memory.
class HeapPrefill : public QObject
{
public:
    // Each slice touches this much.
    static constexpr std::size_t sliceBytes = std::size_t(32) << 20;

    HeapPrefill();
    ~HeapPrefill() override;

    void start(std::size_t bytes);
    void stop();
    bool running() const { return block_ != nullptr; }

private:
    void step();

    QTimer next_;
    char *block_ = nullptr;
    std::size_t size_ = 0;
    std::size_t touched_ = 0;
};

} // namespace quiffle
