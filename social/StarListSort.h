#pragma once

#include <utility>

// The celebrity list's sort by index letter: a quicksort with a median-of-three pivot that leaves
// runs of at most 20 records to an insertion sort. `less(a, b)` tells whether a comes first. The
// procedure is fixed, so records with equal keys always end in the same order.
class StarListSort {
public:
    static constexpr int kInsertionRun = 20;

    // Orders list[left], list[center] and list[right], then parks the median at right - 1 and
    // returns it.
    template <class List, class Less>
    static const typename List::value_type& median3(List& list, int left, int right, Less less) {
        const int center = (left + right) / 2;
        if (less(at(list, center), at(list, left))) swapAt(list, center, left);
        if (less(at(list, right), at(list, left))) swapAt(list, right, left);
        if (less(at(list, right), at(list, center))) swapAt(list, right, center);
        swapAt(list, center, right - 1);
        return at(list, right - 1);
    }

    // Sorts list[left..right], both bounds included.
    template <class List, class Less>
    static void quickSort(List& list, int left, int right, Less less) {
        while (right - left >= kInsertionRun) {
            const auto& pivot = median3(list, left, right, less);
            int i = left;
            int j = right - 1;
            for (;;) {
                while (less(at(list, ++i), pivot)) {
                }
                while (less(pivot, at(list, --j))) {
                }
                if (i >= j) break;
                swapAt(list, i, j);
            }
            swapAt(list, i, right - 1);
            quickSort(list, left, i - 1, less);
            left = i + 1;
        }
        insertionSort(list, left, right, less);
    }

private:
    template <class List>
    static typename List::value_type& at(List& list, int index) {
        return list[static_cast<typename List::size_type>(index)];
    }
    template <class List>
    static void swapAt(List& list, int a, int b) {
        std::swap(at(list, a), at(list, b));
    }
    template <class List, class Less>
    static void insertionSort(List& list, int left, int right, Less less) {
        for (int p = left + 1; p <= right; ++p) {
            typename List::value_type moving = std::move(at(list, p));
            int j = p;
            for (; j > left && less(moving, at(list, j - 1)); --j)
                at(list, j) = std::move(at(list, j - 1));
            at(list, j) = std::move(moving);
        }
    }
};
