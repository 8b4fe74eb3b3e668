// What the printed call sheet of one shoot day in one version holds, read once when it is made:
// the day's strips and their distinct locations, the page and section notes, the cast with the
// characters nobody plays, the background (stand-ins and photo doubles grouped by equal times,
// then the extras with their times and notes), the special requirements per department, the
// transportation, attachments, the crew page and the distinct crew colour codes, the cover sets,
// and the production's logo. The drawing of the call sheet only reads these lists.

#pragma once

#include "kestrin/cast/actor_character_texts.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/call_sheet_crew_color_code.h"
#include "kestrin/records/call_sheet_note.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/location.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_item.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/scheduled_transportation.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <QImage>
#include <QString>
#include <variant>
#include <vector>

namespace tarvo {

// Main thread; made for one print and then let go. Records are shared with the production's
// caches; the rows it makes itself (grouped stand-ins, element texts) belong to it alone.
class CallSheetContent {
public:
    // Stand-ins or photo doubles of equal ready, report and leave times, with the character
    // numbers they stand in for ("3,7,12").
    struct GroupedTimes {
        QString numbers;
        QString readyTime;
        QString reportTime;
        QString leaveTime;
    };
    using BackgroundEntry =
        std::variant<kestrin::CallSheetNotePtr, QString, GroupedTimes, kestrin::ScheduledExtraPtr,
                     kestrin::ScheduledExtraTimePtr, kestrin::NotePtr>;
    // A strip of a department's heading with its element text.
    struct StripElements {
        kestrin::StripPtr strip;
        QString elements;
    };
    using RequirementEntry = std::variant<kestrin::ScheduledDepartmentPtr, StripElements>;
    using CrewEntry =
        std::variant<kestrin::ScheduledDepartmentPtr, kestrin::ScheduledDepartmentParticipantPtr,
                     kestrin::ScheduledDepartmentAdditionalCrewPtr, QString,
                     kestrin::ScheduledDepartmentItemPtr, kestrin::NotePtr>;
    // A cast row: a scheduled actor, or a character nobody plays.
    using CastEntry = std::variant<kestrin::ScheduledActorPtr, kestrin::CharacterPtr>;
    // Front footer notes: default notes, then the day's notes of that section.
    using FooterNote = std::variant<kestrin::NotePtr, kestrin::CallSheetNotePtr>;

    // `dayCharacters` are the day's characters with an actor, read by the caller for the cast's
    // numbers; they are used while the content is read, not kept.
    CallSheetContent(kestrin::Production& production, const kestrin::StripBoardDay& day,
                     const kestrin::CallSheet& callSheet,
                     const kestrin::DayCharacterTexts& dayCharacters);
    ~CallSheetContent();
    CallSheetContent(const CallSheetContent&) = delete;
    CallSheetContent& operator=(const CallSheetContent&) = delete;

    const kestrin::StripBoardDay& day() const { return *m_day; }
    const kestrin::StripBoard* board() const { return m_board.get(); }
    const kestrin::RecordList<kestrin::CallSheetApproval>& approvals() const {
        return m_approvals.list();
    }
    const kestrin::RecordList<kestrin::DepartmentParticipantTitle>& headerTitles() const {
        return m_headerTitles.list();
    }
    const kestrin::RecordList<kestrin::DepartmentParticipantTitle>& footerTitles() const {
        return m_footerTitles.list();
    }
    const kestrin::RecordList<kestrin::CallSheetNote>& frontHeaderNotes() const {
        return m_frontHeaderNotes.list();
    }
    const kestrin::RecordList<kestrin::CallSheetNote>& backHeaderNotes() const {
        return m_backHeaderNotes.list();
    }
    const std::vector<FooterNote>& frontFooterNotes() const { return m_frontFooterNotes; }
    const kestrin::RecordList<kestrin::CallSheetNote>& backFooterNotes() const {
        return m_backFooterNotes.list();
    }
    const kestrin::RecordList<kestrin::Strip>& strips() const { return m_strips; }
    const kestrin::RecordList<kestrin::Location>& locations() const { return m_locations; }
    const kestrin::RecordList<kestrin::CallSheetNote>& castNotes() const {
        return m_castNotes.list();
    }
    const std::vector<CastEntry>& cast() const { return m_cast; }
    const std::vector<BackgroundEntry>& background() const { return m_background; }
    const std::vector<RequirementEntry>& requirements() const { return m_requirements; }
    const kestrin::RecordList<kestrin::CallSheetNote>& onSiteItems() const {
        return m_onSiteItems.list();
    }
    const kestrin::RecordList<kestrin::CallSheetNote>& transportationNotes() const {
        return m_transportationNotes.list();
    }
    const kestrin::RecordList<kestrin::ScheduledTransportation>& transportation() const {
        return m_transportation.list();
    }
    const kestrin::RecordList<kestrin::Attachment>& attachments() const { return m_attachments; }
    const std::vector<CrewEntry>& crew() const { return m_crew; }
    const kestrin::RecordList<kestrin::CallSheetCrewColorCode>& colorCodes() const {
        return m_colorCodes;
    }
    const kestrin::RecordList<kestrin::Strip>& coverStrips() const { return m_coverStrips; }
    // The logo the production's settings name; a null image without one that reads as an image.
    const QImage& logo() const { return m_logo; }
    // The logo's alignment setting ("L", "C" or "R"); the sheet places the logo alike whatever it
    // says.
    const QString& logoAlignment() const { return m_logoAlignment; }

private:
    void readNotes();
    void readStripsAndLocations();
    void readCast(const kestrin::DayCharacterTexts& dayCharacters);
    void readBackground(const kestrin::DayCharacterTexts& dayCharacters);
    void addGroupedTimes(qint64 specialtyType, const QString& heading,
                         const kestrin::DayCharacterTexts& dayCharacters);
    void readRequirements();
    void readTransportationAndAttachments();
    void readCrew();
    void addColorCodeOf(const QString& scheduledParticipantUUID);
    void readCoverStrips();
    void readLogo();

    kestrin::Production& m_production;
    kestrin::StripBoardDayPtr m_day;
    kestrin::StripBoardPtr m_board;
    QString m_callSheetUUID;
    kestrin::RetainedRecords<kestrin::CallSheetApproval> m_approvals;
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> m_headerTitles;
    kestrin::RetainedRecords<kestrin::DepartmentParticipantTitle> m_footerTitles;
    // The Notes of the day's call-sheet notes, held so the layout finds each text in the cache.
    kestrin::RetainedRecords<kestrin::Note> m_noteTexts;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_frontHeaderNotes;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_backHeaderNotes;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_frontFooterCallSheetNotes;
    kestrin::RetainedRecords<kestrin::Note> m_defaultFooterNotes;
    std::vector<FooterNote> m_frontFooterNotes;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_backFooterNotes;
    kestrin::RecordList<kestrin::Strip> m_strips;
    kestrin::RecordList<kestrin::Location> m_locations;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_castNotes;
    kestrin::RetainedRecords<kestrin::ScheduledActor> m_scheduledCast;
    kestrin::RetainedRecords<kestrin::Character> m_uncast;
    std::vector<CastEntry> m_cast;
    std::vector<BackgroundEntry> m_background;
    std::vector<RequirementEntry> m_requirements;
    kestrin::RetainedRecords<kestrin::ScheduledDepartment> m_departments;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_onSiteItems;
    kestrin::RetainedRecords<kestrin::CallSheetNote> m_transportationNotes;
    kestrin::RetainedRecords<kestrin::ScheduledTransportation> m_transportation;
    kestrin::RecordList<kestrin::Attachment> m_attachments;
    std::vector<CrewEntry> m_crew;
    kestrin::RecordList<kestrin::CallSheetCrewColorCode> m_colorCodes;
    kestrin::RecordList<kestrin::Strip> m_coverStrips;
    QImage m_logo;
    QString m_logoAlignment;
};

}  // namespace tarvo
