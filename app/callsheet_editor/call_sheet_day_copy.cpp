/*
 * Prepares the choice sheet's opening state and words the outcome of a failed copy. offer() looks
 * up the source day first and passes it, null or not, to the advice, whose share becomes the
 * instruction sentence and whose ticks go through unchanged. instructionsFor() gives the same two
 * results from bare counts, without a production.
 */
#include "app/callsheet_editor/call_sheet_day_copy.h"

#include <QCoreApplication>

namespace tarvo {

using namespace kestrin;

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::CallSheetDayCopy", text);
}

QString instructionsText(CallSheetLocationShare share) {
    switch (share) {
        case CallSheetLocationShare::All:
            return translate("The locations are the same.");
        case CallSheetLocationShare::Most:
            return translate("Most locations are the same.");
        case CallSheetLocationShare::NotTheSame:
            break;
    }
    // NotTheSame lands here, as would a value outside the enum, so the function returns a text on
    // every path.
    return translate("The locations are not the same.");
}

}  // namespace

void CallSheetDayCopy::instructionsFor(qint64 targetLocations, qint64 matches,
                                       QString* instructions, CallSheetCopyChoice* ticks) {
    const CallSheetCopyAdvice advice = callSheetCopyAdvice(targetLocations, matches);
    *instructions = instructionsText(advice.share);
    *ticks = advice.ticks;
}

CallSheetCopyOffer CallSheetDayCopy::offer(Production& production, const StripBoardDay& target) {
    CallSheetCopyOffer offer;
    offer.sourceDay = callSheetCopySourceDay(production, target);
    const CallSheetCopyAdvice advice =
        callSheetCopyAdviceForDay(production, target, offer.sourceDay.get());
    // Without a source day the title stays empty, but the instructions and ticks below are still
    // filled from the advice.
    if (offer.sourceDay) {
        offer.title = translate("Copy from Day %1").arg(offer.sourceDay->accountingDayNumber());
    }
    offer.instructions = instructionsText(advice.share);
    offer.ticks = advice.ticks;
    return offer;
}

QString CallSheetDayCopy::failureMessage(CallSheetCopyResult result) {
    switch (result) {
        case CallSheetCopyResult::Copied:
            // Success has no message.
            return QString();
        case CallSheetCopyResult::NoDayBefore:
            return translate(
                "There is no previous shoot day on this stripboard to copy the "
                "call sheet from. Nothing was copied.");
        case CallSheetCopyResult::WriteFailed:
            break;
    }
    return translate("The call sheet could not be copied. Nothing was changed.");
}

}  // namespace tarvo
