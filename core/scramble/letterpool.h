// The pool a long word's inner letters are drawn from, one at a time, in the
// generator's order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quiffle::detail {

// The letters still in the pool are the set bits of `present`, 64 to a block; tree
// is a Fenwick tree over the blocks' counts (tree[i] counts the letters in blocks
// (i - lowbit(i), i], 1-based). Finding the r-th remaining letter walks the small
// tree, then the bits of one block, so a word of millions of letters stays in the
// cache and is not quadratic.
struct LetterPool
{
    std::vector<std::uint64_t> present;
    std::vector<std::uint32_t> tree;
    std::size_t topBit = 0;

    void fill(std::size_t m)
    {
        const std::size_t blocks = (m + 63) / 64;
        present.assign(blocks, ~std::uint64_t{0});
        if (m % 64 != 0)
            present.back() = (std::uint64_t{1} << (m % 64)) - 1;
        tree.assign(blocks + 1, 0);
        for (std::size_t i = 1; i <= blocks; ++i) {
            tree[i] += static_cast<std::uint32_t>(std::popcount(present[i - 1]));
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= blocks)
                tree[parent] += tree[i];
        }
        topBit = std::bit_floor(blocks);
    }

    // Removes the letter with `rank` remaining letters before it; returns its position.
    std::size_t take(std::uint32_t rank)
    {
        const std::size_t blocks = present.size();
        std::size_t block = 0;
        for (std::size_t step = topBit; step != 0; step >>= 1) {
            if (block + step <= blocks && tree[block + step] <= rank) {
                block += step;
                rank -= tree[block];
            }
        }
        std::uint64_t bits = present[block];
        for (; rank != 0; --rank)
            bits &= bits - 1; // drop the lowest remaining letters before the one wanted
        const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
        present[block] &= ~(std::uint64_t{1} << bit);
        for (std::size_t i = block + 1; i <= blocks; i += i & (~i + 1))
            --tree[i];
        return block * 64 + bit;
    }
};

} // namespace quiffle::detail
