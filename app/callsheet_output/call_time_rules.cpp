// The call-time rules of crew, additional crew and departments on one shoot day, in the printed
// form.

#include "app/callsheet_output/call_time_rules.h"

#include "app/callsheet_output/compressed_time.h"

namespace tarvo {

// Turns call-time settings into the short text printed beside a name. Both instance methods pass a
// record's code, offset, own time and link, with the department's row, to the same chain, so crew
// and additional crew follow the same rules; compressed() then formats the resolved call. The
// chain is bound to one production and one day, so another day needs another object.
CallTimeRules::CallTimeRules(kestrin::Production& production, const kestrin::StripBoardDay& day)
    : m_chain(production, day) {}

QString CallTimeRules::compressed(const kestrin::CrewCall& call) {
    switch (call.kind) {
        case kestrin::CrewCall::Kind::Time:
            // A time text that is empty or does not read also ends as the empty text, for example
            // "07:30:00" gives "7:30A" but "7.30" gives nothing.
            return CompressedTime::fromTimeText(call.text);
        case kestrin::CrewCall::Kind::OnCall:
            return QStringLiteral("O/C");
        default:
            // Any other kind prints as empty, so callers can't tell a phrase from a missing time
            // by this text.
            return {};
    }
}

QString CallTimeRules::callTimeForScheduledParticipant(
    const kestrin::ScheduledParticipant& participant,
    const kestrin::ScheduledDepartment* scheduledDepartment) const {
    return compressed(m_chain.printedCall(
        participant.callSheetTimeType(), participant.callSheetTimePlusMinus(),
        participant.callTime(), participant.callLinkToUUID(), scheduledDepartment));
}

QString CallTimeRules::callTimeForAdditionalCrew(
    const kestrin::ScheduledDepartmentAdditionalCrew& line,
    const kestrin::ScheduledDepartment* scheduledDepartment) const {
    return compressed(m_chain.printedCall(line.callSheetTimeType(), line.callSheetTimePlusMinus(),
                                          line.callTime(), line.callLinkToUUID(),
                                          scheduledDepartment));
}

}  // namespace tarvo
