// The selections of a strip's script parts on a real file: the live ranges of the strip's live
// parts, grouped by part in each part's own order, none of a deleted part or of another strip.

#include "kestrin/strips/strip_highlights.h"

#include "kestrin/strips/strip_script_part_repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST(StripHighlights, TheLiveRangesOfTheLivePartsGroupedAsEachPartGivesThem) {
    ProductionFile file;
    file.execute(
        "INSERT INTO tblStripScriptPart (StripScriptPartUUID, StripUUID, ScriptPartUUID, "
        "DeletedFlag) VALUES ('hb', 's1', 'p2', 0), ('ha', 's1', 'p1', 0), ('hx', 's1', 'p3', 1), "
        "('ho', 's2', 'p1', 0)");
    file.execute(
        "INSERT INTO tblStripScriptPartSelection (StripScriptPartSelectionUUID, "
        "StripScriptPartUUID, RangeLocation, RangeLength, DeletedFlag) VALUES "
        "('z', 'hb', 0, 4, 0), ('y', 'ha', 5, 3, 0), ('a', 'hb', 9, 2, 0), ('g', 'ha', 0, 1, 1), "
        "('m', 'hx', 0, 2, 0), ('o', 'ho', 0, 2, 0), ('b', 'ha', 1, 1, 0)");

    RetainedRecords<StripScriptPartSelection> all(file.production());
    retainStripScriptPartSelectionsForStripUUID(file.production(), all.list(),
                                                QStringLiteral("s1"));
    QStringList keys;
    for (const auto& selection : all) {
        keys.append(selection->stripScriptPartSelectionUUID());
    }
    // The same ranges, in the same order, as asking part by part.
    QStringList byPart;
    for (const char* part : {"ha", "hb"}) {
        RetainedRecords<StripScriptPartSelection> one(file.production());
        retainStripScriptPartSelectionsForStripScriptPartUUID(file.production(), one.list(),
                                                              QString::fromLatin1(part));
        for (const auto& selection : one) {
            byPart.append(selection->stripScriptPartSelectionUUID());
        }
    }
    EXPECT_EQ(keys, (QStringList{QStringLiteral("y"), QStringLiteral("b"), QStringLiteral("z"),
                                 QStringLiteral("a")}));
    EXPECT_EQ(keys, byPart);
}

}  // namespace
}  // namespace tarvo::test
