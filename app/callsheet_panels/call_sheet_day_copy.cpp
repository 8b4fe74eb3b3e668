/*
 * Turns kestrin's advice and results about copying a call sheet into translated text for the user.
 * offer() finds the source day, asks for advice on it and fills in the title, instructions and
 * ticks, while instructionsFor() does the last two from bare counts. Both take their wording from
 * instructionsText(), so equal advice reads the same. Nothing is copied here.
 */
#include "app/callsheet_panels/call_sheet_day_copy.h"

#include <QCoreApplication>
#include "app/callsheet_panels/tr.h"

namespace tarvo {

using namespace kestrin;

namespace {

using callsheet_panels::Tr;

QString instructionsText(CallSheetLocationShare share) {
    switch (share) {
        case CallSheetLocationShare::All:
            return Tr::tr("The locations are the same.");
        case CallSheetLocationShare::Most:
            return Tr::tr("Most locations are the same.");
        case CallSheetLocationShare::NotTheSame:
            break;
    }
    return Tr::tr("The locations are not the same.");
}

}  // namespace

// Both output pointers are written without a test and must not be null.
void CallSheetDayCopy::instructionsFor(qint64 targetLocations, qint64 matches,
                                       QString* instructions, CallSheetCopyChoice* ticks) {
    const CallSheetCopyAdvice advice = callSheetCopyAdvice(targetLocations, matches);
    *instructions = instructionsText(advice.share);
    *ticks = advice.ticks;
}

CallSheetCopyOffer CallSheetDayCopy::offer(Production& production, const StripBoardDay& target) {
    CallSheetCopyOffer offer;
    offer.sourceDay = callSheetCopySourceDay(production, target);
    // The source day may be null and is passed on as such; the title then stays empty, while
    // instructions and ticks are still filled. Day number 4 gives "Copy from Day 4".
    const CallSheetCopyAdvice advice =
        callSheetCopyAdviceForDay(production, target, offer.sourceDay.get());
    if (offer.sourceDay) {
        offer.title = Tr::tr("Copy from Day %1").arg(offer.sourceDay->accountingDayNumber());
    }
    offer.instructions = instructionsText(advice.share);
    offer.ticks = advice.ticks;
    return offer;
}

QString CallSheetDayCopy::failureMessage(CallSheetCopyResult result) {
    switch (result) {
        case CallSheetCopyResult::Copied:
            return QString();
        case CallSheetCopyResult::NoDayBefore:
            return Tr::tr(
                "There is no previous shoot day on this stripboard to copy the "
                "call sheet from. Nothing was copied.");
        case CallSheetCopyResult::WriteFailed:
            break;
    }
    // Reached by WriteFailed.
    return Tr::tr("The call sheet could not be copied. Nothing was changed.");
}

}  // namespace tarvo
