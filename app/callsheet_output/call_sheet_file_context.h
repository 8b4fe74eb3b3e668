// What every section of the companion app's call-sheet file works with: the production, the shoot
// day and its stripboard, the element stream, and the writers of the shared note fields and of
// the call-sheet note lists.

#pragma once

#include "app/callsheet_output/call_sheet_xml_stream.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace tarvo {

// Main thread; lives for one file.
class CallSheetFileContext {
public:
    CallSheetFileContext(kestrin::Production& owner, const kestrin::StripBoardDay& shootDay,
                         const kestrin::StripBoard* stripBoard, CallSheetXmlStream& output)
        : production(owner), day(shootDay), board(stripBoard), stream(output) {}

    // The six note fields of the note of the key; empty texts and size 0 when it is not found.
    void writeNoteFields(const QString& noteUUID) const;
    // `wrapper` holding one `element` with the note fields per call-sheet note of the day's
    // section: every note or only those included on the call sheet, by sort order or as read.
    enum class Included { Every, OnCallSheet };
    enum class Order { SortOrder, AsRead };
    void writeCallSheetNotes(const char* wrapper, const char* element, qint64 noteType,
                             Included included, Order order) const;
    // The day date of a shoot day of the board ("Tue - 3/5/25"); `missing` without a phase
    // start date.
    QString dayDate(const kestrin::StripBoardDay& shootDay, const QString& missing) const;
    QString unitUUID() const;

    kestrin::Production& production;
    const kestrin::StripBoardDay& day;
    const kestrin::StripBoard* board;
    CallSheetXmlStream& stream;
};

}  // namespace tarvo
