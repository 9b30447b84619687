#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// A stable sort that stays inside the items whatever iLess answers: a client's Compare that is no order (one
// that answers 0 after a failure it caught) may cost a wrong order, never a read outside the rows. The
// standard library's stable sort does not promise that: it walks its short runs without a bound and, with
// such a Compare, reads before the first item. Here runs of kRun items are sorted by insertion within their
// bounds and then merged pairwise. Under a strict weak order the result is that of std::stable_sort; when
// iLess throws, the items are left in no particular order, some of them moved from.
template <class Item, class Less> void StableSortInBounds(std::vector<Item>& ioItems, Less&& iLess) {
    constexpr std::ptrdiff_t kRun = 8;
    const auto count = static_cast<std::ptrdiff_t>(ioItems.size());
    const auto items = ioItems.begin();
    for (std::ptrdiff_t first = 0; first < count; first += kRun) {
        const std::ptrdiff_t last = std::min(count, first + kRun);
        for (std::ptrdiff_t next = first + 1; next < last; ++next) {
            Item item = std::move(items[next]);
            std::ptrdiff_t hole = next;
            for (; hole > first && iLess(item, items[hole - 1]); --hole)
                items[hole] = std::move(items[hole - 1]);
            items[hole] = std::move(item);
        }
    }
    if (count <= kRun)
        return;
    std::vector<Item> merged(ioItems.size());
    for (std::ptrdiff_t width = kRun; width < count; width *= 2) {
        for (std::ptrdiff_t first = 0; first < count; first += 2 * width) {
            const std::ptrdiff_t middle = std::min(count, first + width);
            const std::ptrdiff_t last = std::min(count, first + 2 * width);
            std::merge(std::make_move_iterator(ioItems.begin() + first),
                       std::make_move_iterator(ioItems.begin() + middle),
                       std::make_move_iterator(ioItems.begin() + middle),
                       std::make_move_iterator(ioItems.begin() + last), merged.begin() + first, iLess);
        }
        ioItems.swap(merged);
    }
}
