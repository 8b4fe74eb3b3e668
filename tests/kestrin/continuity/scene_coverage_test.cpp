// The order of a scene's coverage lines: by zone, slate without regard to case, camera type sort
// order and take number.

#include "kestrin/continuity/scene_coverage.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

SceneCoverage line(qint64 zone, const char* slate, qint64 typeOrder, qint64 take) {
    SceneCoverage coverage;
    coverage.zone = zone;
    coverage.slate = QString::fromLatin1(slate);
    coverage.cameraTypeSortOrder = typeOrder;
    coverage.takeNumber = take;
    return coverage;
}

TEST(SceneCoverageOrder, ComparesZoneSlateCameraTypeAndTake) {
    struct Case {
        SceneCoverage receiver;
        SceneCoverage other;
        int expected;
    };
    const Case cases[] = {
        // Zone first, whatever the slates.
        {line(2, "1", 1, 1), line(1, "9", 1, 1), 1},
        {line(1, "9", 1, 1), line(2, "1", 1, 1), -1},
        // Slates differing only in case are equal: the camera type decides.
        {line(1, "12a", 2, 1), line(1, "12A", 1, 1), 1},
        {line(1, "12A", 1, 5), line(1, "12a", 2, 1), -1},
        {line(1, "12A", 1, 1), line(1, "12B", 1, 1), -1},
        // Then the smaller take first; all four equal answer 1 both ways.
        {line(1, "12A", 1, 1), line(1, "12a", 1, 2), -1},
        {line(1, "12A", 1, 2), line(1, "12a", 1, 2), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sortByShotIDCamera(c.receiver, c.other), c.expected)
            << c.receiver.slate.toStdString() << " " << c.other.slate.toStdString();
    }
}

}  // namespace
}  // namespace kestrin
