/*
 * Checks the sheet's entries one at a time, words the first problem found, and writes a new board
 * in a single unit of work. Validation and saving are separate calls: save() does not run
 * validate(), so the caller must do so first.
 */
#include "app/stripboards/new_strip_board.h"

#include "app/stripboards/tr.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using stripboards::Tr;

}  // namespace

using namespace kestrin;

NewStripBoardProblem NewStripBoard::validate(const QString& title, bool unitChosen,
                                             bool phaseChosen, bool series, bool addStrips,
                                             bool episodeChosen) {
    if (title.isEmpty()) {
        return NewStripBoardProblem::Title;
    }
    if (!unitChosen) {
        return NewStripBoardProblem::Unit;
    }
    if (!phaseChosen) {
        return NewStripBoardProblem::Phase;
    }
    // The episode matters only when both flags are set: a series with addStrips false passes
    // without one, and so does a non-series that adds strips.
    if (series && addStrips && !episodeChosen) {
        return NewStripBoardProblem::Episode;
    }
    return NewStripBoardProblem::None;
}

QString NewStripBoard::messageForProblem(NewStripBoardProblem problem) {
    switch (problem) {
        case NewStripBoardProblem::Title:
            return Tr::tr("The stripboard title cannot be blank.");
        case NewStripBoardProblem::Unit:
            return Tr::tr("Please select the unit.");
        case NewStripBoardProblem::Phase:
            return Tr::tr("Please select the phase.");
        case NewStripBoardProblem::Episode:
            return Tr::tr("Select the episode from which to pull the strips.");
        case NewStripBoardProblem::None:
            break;
    }
    return QString();
}

StripBoardPtr NewStripBoard::save(Production& production, const NewStripBoardEntries& entries,
                                  const std::function<void(const QString&)>& status) {
    kestrin::UnitOfWork work(production);
    // The lambda holds status by reference, which is enough while createStripBoard runs inside
    // this call; an empty status is tolerated here and below.
    const StripBoardPtr board =
        createStripBoard(production, entries, work, [&status](const QString& stripTitle) {
            if (status) {
                status(Tr::tr("Adding Unit Participants to Stripboard %1...").arg(stripTitle));
            }
        });
    // The empty text ends the progress messages, and goes out whether or not a board was made.
    if (status) {
        status(QString());
    }
    if (!board || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    // Runs only after a successful commit, so a board that was rolled back is never announced as
    // inserted.
    addInsertedRecord(production, board);
    return board;
}

}  // namespace tarvo
