// The sides distribution list of a shoot day: one boxed line per crew member and per cast member
// who receives sides, with "Delivered" and "Received" columns at the right; crew first, the cast
// from a new page.

#pragma once

#include "app/reports/base_report.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

#include <variant>
#include <vector>

namespace tarvo {

// Main thread only. The recipients are the caller's records, kept for the report's life.
class ReportSidesDistribution : public BaseReport {
public:
    static constexpr qreal kRowHeight = 15.0;

    using Recipient = std::variant<kestrin::ParticipantPtr, kestrin::ScheduledActorPtr>;

    ReportSidesDistribution(kestrin::Production& production,
                            const kestrin::MasterReportSettingPtr& settings,
                            const kestrin::StripBoard& stripBoard,
                            const kestrin::StripBoardDay& stripBoardDay,
                            const kestrin::RecordList<kestrin::Participant>& crew,
                            const kestrin::RecordList<kestrin::ScheduledActor>& actors,
                            const QString& reportTitle);

    // The page number (from 1) on which the cast starts; 0 without cast.
    qint64 actorStartingPage() const { return m_actorStartingPage; }

protected:
    qint64 layOutBody(ReportLayout& layout) override;
    void addHeaderForPage(ReportLayout& layout, qint64 page) override;

private:
    QString lineText(const Recipient& recipient) const;

    QString m_unitUUID;
    std::vector<Recipient> m_allRecipients;
    qint64 m_actorStartingPage = 0;
};

}  // namespace tarvo
