// The checks of a production file before anything writes to it: the quick check run beside the
// reading of a large file and the showing of its main window, and the full check, run at once
// before the version ladder writes (its progress shown past half a second) or in the background
// while the production is shown read-only.

#include "app/shell/document.h"

#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/shell/dialogs/progress_window_controller.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/core/production.h"
#include "kestrin/core/write_refusal.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/schema/production_file_access.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace tarvo {

namespace {

// How long a file's full check runs before its progress is shown.
constexpr qint64 kFullCheckQuietMilliseconds = 500;

// Passes of events a wait for a full check runs (runFullCheckWaiting); main thread only.
int g_waitingPasses = 0;

// Whether code beneath the current call may go on with the windows once it returns: an event loop
// above the application's own (a dialog run to its answer, a menu, a drag, a wait for the service),
// a wait's pass of events, or a modal window or menu shown without a loop of its own (a sheet, a
// master window). A file that failed its check closes its windows only once none runs.
bool anotherEventLoopRuns() {
    return QThread::currentThread()->loopLevel() > 1 || g_waitingPasses > 0 ||
           QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void logFailedCheck(const QString& path, const QString& detail) {
    qCWarning(lcTarvo).noquote() << QStringLiteral(
                                        "Error: the production file \"%1\" failed its check: %2")
                                        .arg(path, detail);
}

}  // namespace

void Document::whenQuickChecked(std::function<void()> then) {
    if (m_quickCheck) {
        m_afterQuickCheck.push_back(std::move(then));
    } else if (!m_closed) {
        then();
    }
}

void Document::followQuickCheck() {
    if (m_quickCheck &&
        (!m_quickCheck->isFinished() ||
         (m_quickCheck->state() != kestrin::DatabaseFileState::Sound && anotherEventLoopRuns()))) {
        if (!m_quickCheckTimer.isActive()) {
            m_quickCheckTimer.start();
        }
        return;
    }
    m_quickCheckTimer.stop();
    awaitQuickCheck();
}

Document::ReadResult Document::awaitQuickCheck() {
    if (!m_quickCheck) {
        return ReadResult::Opened;
    }
    const kestrin::DatabaseFileState state =
        kestrin::awaitQuickCheck(*m_quickCheck, m_canonicalPath);
    m_quickCheck.reset();
    std::vector<std::function<void()>> passed;
    passed.swap(m_afterQuickCheck);
    if (state == kestrin::DatabaseFileState::Sound) {
        if (m_fullCheck) {
            m_fullCheck->start(m_canonicalPath);
        }
        for (const std::function<void()>& then : passed) {
            then();
        }
        return ReadResult::Opened;
    }
    // Nothing was written to it: its windows go, and the file stays as it was.
    close();
    return refuseFile(state, false);
}

kestrin::DatabaseFileState Document::runFullCheckWaiting(QString* detail) {
    kestrin::BackgroundFileCheck check;
    check.start(m_canonicalPath);
    QElapsedTimer waited;
    waited.start();
    ProgressViewController* view = nullptr;
    QPointer<ProgressWindowController> window;
    const QString fileName = QFileInfo(m_filePath).fileName();
    int shownPercent = -1;
    while (!check.isFinished()) {
        // Only the progress is drawn meanwhile: nothing the user does reaches the application.
        ++g_waitingPasses;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        --g_waitingPasses;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (waited.elapsed() < kFullCheckQuietMilliseconds) {
            continue;
        }
        const int percent = static_cast<int>(check.fraction() * 100);
        const QString message =
            tr("“%1” is checked before it is brought up to date: %2 %").arg(fileName).arg(percent);
        if (!window) {
            view = new ProgressViewController(AlertViewController::kMessageOnly,
                                              tr("Open Production"), message);
            window = new ProgressWindowController();
            window->showProgressView(view);
        } else if (percent != shownPercent) {
            view->updateMessage(message);
        }
        shownPercent = percent;
    }
    if (window) {
        ProgressWindowController::closeAndDelete(window, view);
    }
    if (detail) {
        *detail = check.detail();
    }
    if (check.state() != kestrin::DatabaseFileState::Sound) {
        logFailedCheck(m_canonicalPath, check.detail());
    }
    return check.state();
}

void Document::startFullCheck() {
    m_fullCheck = std::make_unique<kestrin::BackgroundFileCheck>();
    // Beside a quick check still running, it starts once that one has passed.
    if (!m_quickCheck) {
        m_fullCheck->start(m_canonicalPath);
    }
    m_fullCheckTime.start();
    m_fullCheckPercent = -1;
    m_fullCheckTimer.setInterval(100);
    connect(&m_fullCheckTimer, &QTimer::timeout, this, &Document::followFullCheck,
            Qt::UniqueConnection);
    m_fullCheckTimer.start();
}

void Document::followFullCheck() {
    if (!m_fullCheck) {
        m_fullCheckTimer.stop();
        return;
    }
    if (!m_fullCheck->isFinished()) {
        if (m_fullCheckTime.elapsed() >= kFullCheckQuietMilliseconds) {
            const int percent = static_cast<int>(m_fullCheck->fraction() * 100);
            if (percent != m_fullCheckPercent) {
                m_fullCheckPercent = percent;
                postReadOnlyNoteChanged();
            }
        }
        return;
    }
    if (m_fullCheck->state() == kestrin::DatabaseFileState::Damaged && anotherEventLoopRuns()) {
        return;
    }
    m_fullCheckTimer.stop();
    const kestrin::DatabaseFileState state = m_fullCheck->state();
    const QString detail = m_fullCheck->detail();
    m_fullCheck.reset();
    if (state == kestrin::DatabaseFileState::Sound) {
        fullCheckPassed();
        return;
    }
    logFailedCheck(m_canonicalPath, detail);
    const QString fileName = QFileInfo(m_filePath).fileName();
    if (state == kestrin::DatabaseFileState::Damaged) {
        // Nothing was written to it: the windows go, and the file stays as it was.
        showDocumentAlert(AlertViewController::kMessageOnly, tr("Open Production"),
                          damagedFileMessage(fileName));
        close();
        return;
    }
    m_uncheckedNote = tr("“%1” could not be checked to its end (%2), so it stays open "
                         "read-only: no change can be saved. Open it again to check it again.")
                          .arg(fileName, detail);
    postReadOnlyChanged();
    carryOutWithdrawalLater();
}

void Document::fullCheckPassed() {
    m_checkRefusal.reset();
    const kestrin::SchemaUpdateResult schema = kestrin::finishOpeningProductionFile(*m_production);
    writeOnOpen();
    setCurrentUserForCurrentProduction();
    qCInfo(lcTarvo).noquote() << "checked, now writable:" << QFileInfo(m_filePath).fileName();
    postReadOnlyChanged();
    // Told as a file checked at once is told on opening.
    tellSchemaUpdate(schema);
    carryOutWithdrawalLater();
}

}  // namespace tarvo
