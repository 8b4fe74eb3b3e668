/*
 * Runs mergeSort and mergeSortByKeys on generated data and compares the outcome with
 * std::stable_sort, with a second run or with each other. Most tests sort items that carry their
 * original index beside the key, which makes the order of equal keys visible. The comparator is
 * asked whether the later element goes before the earlier one, with the later one as first
 * argument. Some comparators break the rules std::sort relies on, and the sort must still finish
 * and keep its elements. Fixed seeds give the same input on every run.
 */
#include "kestrin/core/merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using kestrin::mergeSort;

struct Item {
    int key = 0;
    int position = 0;
};

TEST(MergeSort, ConsistentComparatorGivesTheStableOrder) {
    std::mt19937 random(7);
    // Sizes 0 and 1 leave nothing to merge, and 17 can't be halved evenly. With keys from 0 to 9,
    // the sizes 16 and up are certain to hold equal keys, without which stability would not be
    // tested.
    for (int size : {0, 1, 2, 3, 5, 16, 17, 100, 1000}) {
        std::vector<Item> items;
        for (int i = 0; i < size; ++i) {
            items.push_back({static_cast<int>(random() % 10), i});
        }
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Item& a, const Item& b) { return a.key < b.key; });
        // The strict comparison answers false for equal keys, so the later element stays behind
        // and the sort is stable.
        mergeSort(items, [](const Item& b, const Item& a) { return b.key < a.key; });
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].key, expected[i].key) << "size " << size << " at " << i;
            EXPECT_EQ(items[i].position, expected[i].position) << "size " << size << " at " << i;
        }
    }
}

TEST(MergeSort, ComparatorThatNeverAnswersEqualSortsTheSameWayEveryRun) {
    // "Is b before a" answered true whenever the keys are equal: not a strict weak ordering.
    auto neverEqual = [](const Item& b, const Item& a) { return b.key <= a.key; };
    std::vector<Item> first;
    for (int i = 0; i < 2000; ++i) {
        // 7919 leaves 2 when divided by 13, so the keys run 0, 2, 4 up to 12, then 1, 3 and so on,
        // through all 13 values in turn.
        first.push_back({(i * 7919) % 13, i});
    }
    std::vector<Item> second = first;
    mergeSort(first, neverEqual);
    mergeSort(second, neverEqual);
    ASSERT_EQ(first.size(), 2000u);
    std::vector<int> positions;
    for (size_t i = 0; i < first.size(); ++i) {
        // Which of two equal keys comes first is not laid down here, only that both runs agree.
        EXPECT_EQ(first[i].position, second[i].position);
        positions.push_back(first[i].position);
        if (i > 0) {
            EXPECT_LE(first[i - 1].key, first[i].key);
        }
    }
    std::sort(positions.begin(), positions.end());
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(positions[static_cast<size_t>(i)], i) << "every element kept exactly once";
    }
}

TEST(MergeSort, InconsistentComparatorStillGivesAPermutation) {
    std::mt19937 random(11);
    std::vector<std::string> items;
    for (int i = 0; i < 500; ++i) {
        items.push_back(std::to_string(i));
    }
    const std::vector<std::string> original = items;
    // The answer is random even for the same pair asked twice, so no order can be expected. Both
    // lists are sorted afterwards to compare just their contents.
    mergeSort(items, [&](const std::string&, const std::string&) { return random() % 2 == 0; });
    std::vector<std::string> sorted = items;
    std::vector<std::string> expected = original;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
}

TEST(MergeSort, SortByKeysReadsEachKeyOnceAndGivesTheComparatorsPermutation) {
    // A comparator that never answers "equal", as the record sorts do: the sort by keys read
    // beforehand must move the elements exactly as the sort asking the comparator does.
    const auto neverEqual = [](int laterKey, int earlierKey) { return laterKey <= earlierKey; };
    std::mt19937 random(29);
    for (int size : {0, 1, 2, 3, 17, 256, 1001}) {
        std::vector<Item> items;
        for (int i = 0; i < size; ++i) {
            items.push_back({static_cast<int>(random() % 7), i});
        }
        std::vector<Item> asked = items;
        mergeSort(asked, [&](const Item& b, const Item& a) { return neverEqual(b.key, a.key); });
        int reads = 0;
        kestrin::mergeSortByKeys(
            items,
            [&reads](const Item& item) {
                ++reads;
                return item.key;
            },
            neverEqual);
        // Below two elements there is nothing to compare and no key is read.
        EXPECT_EQ(reads, size < 2 ? 0 : size);
        ASSERT_EQ(items.size(), asked.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // Positions are unique, so equal positions mean the same element, key included.
            EXPECT_EQ(items[i].position, asked[i].position) << "size " << size << " at " << i;
        }
    }
}

}  // namespace
