// The call-sheet file that the mobile companion app reads: the 35 top-level elements of one
// version's shoot day, from the production header to the attachments, streamed into a file as
// they are formatted. The strip, cast and extras sections are written by their own classes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/scheduled_department.h"

#include <QString>

namespace tarvo {

class CallSheetFileContext;
class CallTimeRules;

// Main thread (reads the production through its caches).
class CallSheetFileWriter {
public:
    CallSheetFileWriter(kestrin::Production& production, const kestrin::CallSheet& callSheet);

    // Writes the file at the path, replacing one that is there; false, with errorString, when it
    // could not be written whole (the shoot day is missing, or the file could not be made or
    // written).
    bool write(const QString& path);
    const QString& errorString() const { return m_errorString; }

    // The call-sheet text of a strip's elements of a department: element titles by title, each
    // followed by its linked elements and "(notes)", joined by "," without blanks.
    static QString elementsText(kestrin::Production& production, const QString& stripUUID,
                                const QString& departmentUUID);

private:
    void writeHeader(const CallSheetFileContext& context);
    void writeParticipants(const CallSheetFileContext& context, const char* wrapper,
                           const char* element, bool header);
    void writeWeather(const CallSheetFileContext& context);
    void writeElements(const CallSheetFileContext& context,
                       const kestrin::RecordList<kestrin::ScheduledDepartment>& departments);
    void writeCrew(const CallSheetFileContext& context, const CallTimeRules& rules,
                   const kestrin::RecordList<kestrin::ScheduledDepartment>& departments);
    void writeAttachments(const CallSheetFileContext& context);

    kestrin::Production& m_production;
    QString m_stripBoardDayUUID;
    qint64 m_callSheetStatus = 0;
    QString m_errorString;
};

}  // namespace tarvo
