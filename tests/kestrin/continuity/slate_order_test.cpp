// The order of slate texts, alone and with take numbers: the documented orders, one answer for
// every pair whichever side it is asked from, and one sorted order for rows mixing slashes
// whatever order they come in.

#include "kestrin/continuity/slate_order.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrin {
namespace {

// The tests check the slate comparison in two ways, as single answers of -1, 0 or 1 for pairs and
// as the result of sorting whole lists. This helper sorts plain texts by handing sortItemsBySlate
// a function that returns the text itself; rows with takes pass one function for the slate and one
// for the take. A sort needs pair answers that agree with each other, so mirrored pairs and
// shuffled input are tested beside the fixed sequences.
QStringList sortedBySlate(QStringList texts) {
    std::vector<QString> items(texts.begin(), texts.end());
    sortItemsBySlate(items, [](const QString& text) { return text; });
    return QStringList(items.begin(), items.end());
}

TEST(SlateOrder, SortsTheDocumentedSequences) {
    // Numbers compare as numbers, "12/3" before "12/10", and slates with a slash come before those
    // without, even "12/10" before "9". A leading letter goes ahead of plain numbers, and case
    // does not matter: "12b" lies between "12" and "12C".
    const QStringList sequences[] = {
        {"A12", "12", "12A", "12B", "13"},
        {"12/3", "12/10", "13/1"},
        {"12/10", "A9", "9", "10"},
        {"", "1", "2A"},
        {"12", "12b", "12C"},
    };
    for (const QStringList& inOrder : sequences) {
        SCOPED_TRACE(inOrder.join(QLatin1Char(' ')).toStdString());
        // Starting from the reverse makes sure the sort has to move the items; an input already in
        // order would pass with a sort that does nothing.
        QStringList reversed = inOrder;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(sortedBySlate(reversed), inOrder);
    }
}

TEST(SlateOrder, EachPairHasOneAnswerFromEitherSide) {
    const QStringList texts{"12/3", "12A/3", "12", "12A", "A12",  "a12",   "12.5", "12B3",
                            "12C1", "2",     "",   "AB",  "13/1", "12/10", "012"};
    for (const QString& first : texts) {
        for (const QString& second : texts) {
            SCOPED_TRACE((first + QStringLiteral(" | ") + second).toStdString());
            // The loops also pair each text with itself, where the answer must equal its own
            // negative and so can only be 0.
            EXPECT_EQ(sortBySlate(first, second), -sortBySlate(second, first));
            for (qint64 take : {1, 2}) {
                EXPECT_EQ(sortBySlateTake(first, take, second, 1),
                          -sortBySlateTake(second, 1, first, take));
            }
        }
    }
    EXPECT_EQ(sortBySlate(QStringLiteral("12/3"), QStringLiteral("12/3")), 0);
    EXPECT_EQ(sortBySlate(QStringLiteral("12A"), QStringLiteral("12a")), 0);
}

// The take decides only between slates that tie. "12/3" and "12A/3" tie because the letter before
// the slash does not count, so take 2 follows take 1. "12" with take 9 still precedes "12B3" with
// take 1.
TEST(SlateOrder, TakesOrderWithinOneSlateAndCapitalCoresAfterPlainOnes) {
    const struct {
        const char* first;
        qint64 firstTake;
        const char* second;
        qint64 secondTake;
        int answer;
    } cases[] = {
        {"12A", 1, "12A", 2, -1}, {"12A", 2, "12A", 2, 0},  {"12/3", 2, "12A/3", 1, 1},
        {"12.5", 1, "12", 9, 1},  {"12", 9, "12B3", 1, -1}, {"12B3", 1, "12C1", 1, -1},
        {"12B3", 1, "13", 1, -1}, {"2", 1, "12B3", 1, -1},  {"12/10", 1, "5", 1, -1},
        {"A12", 5, "12", 1, -1},  {"12", 1, "12A", 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " | " + c.second);
        EXPECT_EQ(sortBySlateTake(QString::fromLatin1(c.first), c.firstTake,
                                  QString::fromLatin1(c.second), c.secondTake),
                  c.answer);
    }
}

// 2,000 distinct slates, a quarter with "/", in every form the order knows.
std::vector<std::pair<QString, qint64>> mixedRows() {
    const QStringList prefixes{"", "A", "B"};
    const QStringList suffixes{"", "A", "B", "AA"};
    std::vector<std::pair<QString, qint64>> rows;
    // Each number adds four rows, so 500 numbers fill the list exactly. Number 5, for example,
    // gives "5/5" with take 2, then "5A", "A5A" and "B5A" with take 1. The running number in each
    // text keeps the slates distinct.
    for (int number = 1; rows.size() < 2000; ++number) {
        rows.emplace_back(QStringLiteral("%1/%2").arg(number % 40).arg(number), number % 3);
        for (const QString& prefix : prefixes) {
            rows.emplace_back(prefix + QString::number(number) + suffixes[number % 4], 1);
        }
    }
    // This trims nothing as long as four rows are added per number; it holds the size at 2,000 if
    // the prefixes change.
    rows.resize(2000);
    return rows;
}

TEST(SlateOrder, RowsMixingSlashesSortTheSameWhateverTheirStartingOrder) {
    const auto rows = mixedRows();
    const auto slateOf = [](const std::pair<QString, qint64>& row) { return row.first; };
    const auto takeOf = [](const std::pair<QString, qint64>& row) { return row.second; };
    std::vector<std::vector<std::pair<QString, qint64>>> bySlate;
    std::vector<std::vector<std::pair<QString, qint64>>> bySlateTake;
    // Fixed seeds give the same shuffles on each run with the same library, so a failure can be
    // repeated.
    for (quint32 seed : {1u, 2u, 3u}) {
        auto shuffled = rows;
        std::shuffle(shuffled.begin(), shuffled.end(), QRandomGenerator(seed));
        auto slateSorted = shuffled;
        sortItemsBySlate(slateSorted, slateOf);
        bySlate.push_back(slateSorted);
        // The slate sort worked on a copy, so this one can sort the shuffled rows in place and
        // still start from the same order.
        sortItemsBySlateTake(shuffled, slateOf, takeOf);
        bySlateTake.push_back(shuffled);
    }
    for (size_t run = 1; run < bySlate.size(); ++run) {
        // Whole rows are compared, takes included. Two rows that tie could end up either way round
        // after different shuffles, so this relies on the slates being distinct.
        EXPECT_TRUE(bySlate[run] == bySlate[0]) << "run " << run;
        EXPECT_TRUE(bySlateTake[run] == bySlateTake[0]) << "run " << run;
    }
    // Equal runs could still share a wrong order, so each neighbouring pair is also checked
    // against the comparison itself. ASSERT stops at the first bad pair instead of reporting up to
    // 1,999.
    for (size_t index = 1; index < bySlate[0].size(); ++index) {
        ASSERT_LE(sortBySlate(bySlate[0][index - 1].first, bySlate[0][index].first), 0) << index;
    }
}

}  // namespace
}  // namespace kestrin
