// The cast starts a page of its own even when the crew's last page has room; every page before it
// is headed "Crew", it and the later ones "Cast". Lines start right under the header.

#include "app/reports/report_sides_distribution.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/unit_participant.h"

namespace tarvo {

namespace {

constexpr qint64 kEmailDistribution = 2;

// Tells the variant's two alternatives apart; layOutBody relies on the answer to pick the std::get
// that matches, as the other one would throw std::bad_variant_access.
bool isCast(const ReportSidesDistribution::Recipient& recipient) {
    return std::holds_alternative<kestrin::ScheduledActorPtr>(recipient);
}

}  // namespace

// Flattens both lists into m_allRecipients, crew before cast. That order is a precondition of
// layOutBody, which looks at the front entry to see whether there is crew and breaks the page at
// the first cast member.
ReportSidesDistribution::ReportSidesDistribution(
    kestrin::Production& production, const kestrin::MasterReportSettingPtr& settings,
    const kestrin::StripBoard& stripBoard, const kestrin::StripBoardDay& /*stripBoardDay*/,
    const kestrin::RecordList<kestrin::Participant>& crew,
    const kestrin::RecordList<kestrin::ScheduledActor>& actors, const QString& reportTitle)
    : BaseReport(production, settings, reportTitle, 1, true), m_unitUUID(stripBoard.unitUUID()) {
    for (const kestrin::ParticipantPtr& member : crew) {
        // Null entries are dropped here, so lineText and layOutBody dereference recipients without
        // checking.
        if (member) {
            m_allRecipients.emplace_back(member);
        }
    }
    for (const kestrin::ScheduledActorPtr& actor : actors) {
        if (actor) {
            m_allRecipients.emplace_back(actor);
        }
    }
    // Comes last because the layout reads m_allRecipients. During construction virtual calls reach
    // this class's overrides, not those of a class derived from it.
    layOutReport();
}

// Relies on m_actorStartingPage, so the labels are right only once layOutBody has set it.
void ReportSidesDistribution::addHeaderForPage(ReportLayout& layout, qint64 page) {
    BaseReport::addHeaderForPage(layout, page);
    // The labels sit 16 above the first row's top and are 12 high, which leaves a gap of 4.
    const qreal y = paperHeight() * qreal(page) + topMargin() + qreal(totalHeaderHeight()) - 16.0;
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    // `page` counts from 0 and m_actorStartingPage from 1. With the cast starting on page 3, pages
    // 0 and 1 are headed "Crew" and page 2 "Cast"; a starting page of 0 means no cast, so every
    // page is "Crew".
    const bool crewPage = m_actorStartingPage == 0 || page + 1 < m_actorStartingPage;
    layout.addText(QRectF(left, y, 100, 12),
                   crewPage ? QStringLiteral("Crew") : QStringLiteral("Cast"), boldFont());
    layout.addText(QRectF(left + width - 144, y, 72, 12), QStringLiteral("Delivered"), boldFont(),
                   Qt::AlignHCenter);
    layout.addText(QRectF(left + width - 72, y, 72, 12), QStringLiteral("Received"), boldFont(),
                   Qt::AlignHCenter);
}

QString ReportSidesDistribution::lineText(const Recipient& recipient) const {
    kestrin::Production& file = *production();
    if (const auto* member = std::get_if<kestrin::ParticipantPtr>(&recipient)) {
        const QString name = kestrin::fullName(**member);
        const kestrin::UnitParticipantPtr membership =
            kestrin::getUnitParticipantForParticipantUUIDForUnitUUID(
                file, (*member)->participantUUID(), m_unitUUID);
        if (!membership) {
            return name;
        }
        const kestrin::DepartmentParticipantTitlePtr title =
            kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
                file, membership->departmentParticipantTitleUUID());
        // The two-argument arg() replaces both places in one pass, so a "%2" inside a name is not
        // taken for a placeholder.
        return QStringLiteral("%1, %2").arg(name, title ? title->title() : QString());
    }
    const kestrin::ScheduledActorPtr& actor = std::get<kestrin::ScheduledActorPtr>(recipient);
    if (actor->sidesForStandIn()) {
        return QStringLiteral("Stand-In - Character #%1")
            .arg(actor->lowestCharacterNumberInStripBoardDay());
    }
    const kestrin::ActorPtr performer =
        kestrin::getRecordForUUID<kestrin::Actor>(file, actor->actorUUID());
    return QStringLiteral("%1 #%2").arg(
        performer ? kestrin::nameForCallSheet(*performer) : QString(),
        actor->lowestCharacterNumberInStripBoardDay());
}

// Walks the recipients once, keeping the page number, the room left and the next row's top in
// step, and records where the cast starts for addHeaderForPage.
qint64 ReportSidesDistribution::layOutBody(ReportLayout& layout) {
    const float available = bodyHeight();
    const qreal left = leftMargin();
    const qreal width = printableWidth();
    const bool crewFirst = !m_allRecipients.empty() && !isCast(m_allRecipients.front());
    // Pages are counted from 1 as the cast's starting page is; a list that starts with cast
    // starts it on page 1 without a page of crew.
    qint64 pageNumber = crewFirst ? 1 : 0;
    m_actorStartingPage = 0;
    float remaining = available;
    qreal y = topMargin() + qreal(totalHeaderHeight());
    // Moves all three running values together; y is measured from the top of the first page, hence
    // pageNumber - 1 paper heights.
    const auto newPage = [&] {
        ++pageNumber;
        remaining = available;
        y = paperHeight() * qreal(pageNumber - 1) + topMargin() + qreal(totalHeaderHeight());
    };
    for (const Recipient& recipient : m_allRecipients) {
        // True only for the first cast member, since the starting page is at least 1 from then on.
        if (isCast(recipient) && m_actorStartingPage == 0) {
            if (crewFirst) {
                newPage();
            } else {
                // No newPage() here: y and remaining already describe the first page.
                pageNumber = 1;
            }
            m_actorStartingPage = pageNumber;
        }
        // With a body height of 100, six rows of 15 leave 10, so the seventh row opens a new page.
        if (remaining < kRowHeight) {
            newPage();
        }
        // The text is kept to 55% of the width to stay clear of the columns: at a width of 540 it
        // ends 301 from the left margin, and the first column starts at 396.
        layout.addText(QRectF(left + 4, y + 1, 0.55 * width, kRowHeight), lineText(recipient),
                       font());
        const qint64 method =
            isCast(recipient)
                ? std::get<kestrin::ScheduledActorPtr>(recipient)->callSheetDistributionMethod()
                : std::get<kestrin::ParticipantPtr>(recipient)->callSheetDistributionMethod();
        // Other methods leave the "Delivered" cell blank; "Received" is blank in every row.
        if (method == kEmailDistribution) {
            layout.addText(QRectF(left + width - 144, y + 1, 72, kRowHeight),
                           QStringLiteral("Emailed"), font(), Qt::AlignHCenter);
        }
        layout.addStrokeBox(QRectF(left, y, width, kRowHeight), 0.5);
        // The rules use the same offsets, 144 and 72 from the right edge, as the header labels;
        // change them together.
        layout.addLine(QPointF(left + width - 144, y), QPointF(left + width - 144, y + kRowHeight),
                       0.5);
        layout.addLine(QPointF(left + width - 72, y), QPointF(left + width - 72, y + kRowHeight),
                       0.5);
        y += kRowHeight;
        remaining -= float(kRowHeight);
    }
    // An empty list leaves pageNumber at 0, yet the report still counts one page.
    return std::max<qint64>(pageNumber, 1);
}

}  // namespace tarvo
