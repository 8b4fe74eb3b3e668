// The groups follow one another down the pages: a heading needs room for itself and two lines or
// it starts a new page; a line that has no room starts a new page without repeating its heading.

#include "app/callsheet_output/report_call_sheet_distribution.h"

#include "kestrin/cast/character_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/strips/character_record.h"

namespace tarvo {

namespace {

using Way = CallSheetRecipients::Way;

// Three lines of kLineHeight: 15 for the heading and 30 for two lines under it. The two constants
// are not linked, so a change to the line height needs a new value here.
constexpr qreal kHeadingRoom = 45.0;

}  // namespace

ReportCallSheetDistribution::ReportCallSheetDistribution(
    kestrin::Production& production, const QString& stripBoardDayUUID,
    const QString& callSheetTitle, const kestrin::MasterReportSettingPtr& settings)
    : BaseReport(production, settings, kestrin::localizedString(callSheetTitle), 1, false),
      m_stripBoardDayUUID(stripBoardDayUUID),
      m_recipients(CallSheetRecipients::forStripBoardDay(production, stripBoardDayUUID)) {
    // Laying out has to wait for this constructor's body: during the base constructor, virtual
    // calls would not reach the overrides below, and m_recipients would not exist yet.
    layOutReport();
}

// Pages are stacked in one continuous vertical coordinate, so y already contains the offset of its
// page, while room counts down what is left on that page.
qint64 ReportCallSheetDistribution::layOutBody(ReportLayout& layout) {
    const qreal full = bodyHeight();
    const auto firstLine = [this](qint64 page) {
        return paperHeight() * qreal(page) + topMargin() + qreal(totalHeaderHeight()) + 5.0;
    };
    qint64 page = 0;
    qreal y = firstLine(page);
    qreal room = full;
    // The three values change together; moving y without resetting room would make every later fit
    // test wrong.
    const auto newPage = [&] {
        ++page;
        y = firstLine(page);
        room = full;
    };
    // The order here is the printed order. The count replaces %1 only after the lookup, so the
    // localized text has to keep that placeholder.
    const std::pair<Way, const char*> groups[] = {
        {Way::Paper, "Paper - %1"}, {Way::Email, "Email - %1"}, {Way::App, "Tarvo App - %1"}};
    for (const auto& [way, heading] : groups) {
        const qint64 size = CallSheetRecipients::count(m_recipients, way);
        if (size == 0) {
            continue;
        }
        // With exactly 45 left the heading stays: it leaves 30, which two lines use up. A group of
        // one recipient asks for the same room.
        if (room < kHeadingRoom) {
            newPage();
        }
        layout.addText(QRectF(leftMargin(), y, printableWidth(), kLineHeight),
                       kestrin::localizedString(QLatin1String(heading)).arg(size), boldFont());
        y += kLineHeight;
        room -= kLineHeight;
        // One pass over the whole list per group, so recipients keep their stored order within
        // each group.
        for (const auto& recipient : m_recipients) {
            if (recipient.way != way) {
                continue;
            }
            // A line still fits when exactly 15 remain.
            if (room < kLineHeight) {
                newPage();
            }
            layout.addText(QRectF(leftMargin(), y, printableWidth(), kLineHeight),
                           recipient.fullName(), font());
            layout.addText(QRectF(leftMargin() + printableWidth() / 2.0, y, printableWidth() / 2.0,
                                  kLineHeight),
                           detail(recipient), font());
            y += kLineHeight;
            room -= kLineHeight;
        }
    }
    // The index starts at zero, so an empty list still counts as one page.
    return page + 1;
}

void ReportCallSheetDistribution::addHeaderForPage(ReportLayout& layout, qint64 page) {
    BaseReport::addHeaderForPage(layout, page);
    // The title's 12 points end 4 above the header's bottom edge; the body starts 5 below that
    // edge, leaving 9 between them.
    const qreal top =
        paperHeight() * qreal(page) + topMargin() + qreal(totalHeaderHeight()) - 12.0 - 4.0;
    layout.addText(QRectF(leftMargin(), top, printableWidth(), 12.0),
                   kestrin::localizedString(QStringLiteral("Distribution List")), boldFont(),
                   Qt::AlignHCenter);
}

// An actor takes precedence; without one, participant is dereferenced unchecked and must be set.
// Crew are resolved from participant to the day's call, then to its first department entry;
// further entries are not shown.
QString ReportCallSheetDistribution::detail(const CallSheetRecipients::Recipient& recipient) const {
    kestrin::Production& owner = *production();
    if (recipient.actor) {
        kestrin::RetainedRecords<kestrin::Character> characters(owner);
        kestrin::retainCharactersForActorUUID(owner, characters.list(),
                                              recipient.actor->actorUUID());
        kestrin::sortCharactersByTypeCharacterNumber(owner, characters.list());
        QStringList parts;
        for (const auto& character : characters) {
            parts << kestrin::characterNumberName(*character);
        }
        return parts.join(QStringLiteral(", "));
    }
    const auto call = kestrin::getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
        owner, recipient.participant->participantUUID(), m_stripBoardDayUUID);
    // Someone with no call on this day keeps the name, with nothing on the right.
    if (!call) {
        return {};
    }
    kestrin::RetainedRecords<kestrin::ScheduledDepartmentParticipant> entries(owner);
    kestrin::retainScheduledDepartmentParticipantsForScheduledParticipantUUID(
        owner, entries.list(), call->scheduledParticipantUUID());
    // This must precede the front() calls below, which are undefined on an empty list.
    if (entries.empty()) {
        return {};
    }
    const auto block = kestrin::getRecordForUUID<kestrin::ScheduledDepartment>(
        owner, entries.front()->scheduledDepartmentUUID());
    const auto department =
        block ? kestrin::getRecordForUUID<kestrin::Department>(owner, block->departmentUUID())
              : nullptr;
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        owner, entries.front()->departmentParticipantTitleUUID());
    // A missing record leaves its half blank but the colon remains. Passing both texts in one arg
    // call keeps a "%2" inside a department's title from being replaced.
    return QStringLiteral("%1: %2").arg(department ? department->title() : QString(),
                                        title ? title->title() : QString());
}

}  // namespace tarvo
