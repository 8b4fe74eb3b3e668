// The shared waiting view: title, rule, message and a busy indicator; message changes and the stop
// are queued on the main thread so a background job may send them.

#include "app/shell/dialogs/progress_view_controller.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace tarvo {

// Builds the view at rest: the indicator and the Cancel button exist but stay hidden until
// startProgress() and setCancel() show them.
ProgressViewController::ProgressViewController(const QString& name, const QString& title,
                                               const QString& message, QWidget* parent)
    : QWidget(parent), m_alertName(name) {
    setObjectName(QStringLiteral("ProgressViewController"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
    setPalette(page);

    m_lblTitle = new QLabel(title, this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    // Scaled from the default font, so a 10 point font gives an 11.5 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    m_lblTitle->setFont(titleFont);

    m_bxLine = new QFrame(this);
    m_bxLine->setObjectName(QStringLiteral("bxLine"));
    m_bxLine->setFrameShape(QFrame::HLine);
    m_bxLine->setFrameShadow(QFrame::Sunken);

    m_lblMessage = new QLabel(message, this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    // Markup characters in a message, such as those of a file name, are shown as they are.
    m_lblMessage->setTextFormat(Qt::PlainText);
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setMinimumWidth(340);
    m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A busy indicator: a range of 0 to 0 animates without a value.
    m_prgIndicator = new QProgressBar(this);
    m_prgIndicator->setObjectName(QStringLiteral("prgIndicator"));
    m_prgIndicator->setRange(0, 1);
    m_prgIndicator->setTextVisible(false);
    m_prgIndicator->setFixedHeight(12);
    m_prgIndicator->setVisible(false);

    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setVisible(false);
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        // Disabled before the callback runs, so a second click can't ask for the stop again.
        m_cmdCancel->setEnabled(false);
        if (m_cancel) {
            // The job may end, and this view with it, while it stops.
            const std::function<void()> cancel = std::exchange(m_cancel, {});
            // The function runs from a local copy, because deleting the view would destroy
            // m_cancel during the call. Nothing after this line may use the view.
            cancel();
        }
    });
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_bxLine);
    layout->addWidget(m_lblMessage, 1);
    layout->addWidget(m_prgIndicator);
    layout->addLayout(buttons);
}

void ProgressViewController::setCancel(std::function<void()> cancel) {
    m_cancel = std::move(cancel);
    // A click leaves the button disabled, so each newly set function has to enable it again.
    m_cmdCancel->setEnabled(true);
    m_cmdCancel->setVisible(static_cast<bool>(m_cancel));
}

ProgressViewController::~ProgressViewController() {
    if (m_sheet) {
        // Never let the sheet delete this view along with itself.
        m_sheet->layout()->removeWidget(this);
        setParent(nullptr);
        // Deleted later rather than at once, since this destructor may be running inside one of
        // the sheet's own event handlers.
        m_sheet->deleteLater();
        m_sheet = nullptr;
    }
}

void ProgressViewController::startProgress() {
    m_animating = true;
    m_prgIndicator->setRange(0, 0);
    m_prgIndicator->setVisible(true);
}

void ProgressViewController::updateMessage(const QString& message) {
    // The context object drops the call when this view is gone before it runs.
    QMetaObject::invokeMethod(
        this, [this, message] { applyMessage(message); }, Qt::QueuedConnection);
}

// Queued even when called on the main thread, so the indicator still runs when this returns.
// Messages queued earlier from the same thread are applied first.
void ProgressViewController::stopProgress() {
    QMetaObject::invokeMethod(
        this, [this] { applyStop(); }, Qt::QueuedConnection);
}

void ProgressViewController::applyMessage(const QString& message) {
    m_lblMessage->setText(message);
    // Paints at once instead of waiting for the event loop, which showMessageNow() relies on while
    // its caller holds the main thread.
    m_lblMessage->repaint();
    if (isVisible()) {
        window()->repaint();
    }
}

void ProgressViewController::applyStop() {
    m_animating = false;
    m_prgIndicator->setRange(0, 1);
    m_prgIndicator->setVisible(false);
    // False when dismiss() ran before this queued call, as taking the view out of its sheet hides
    // it.
    if (isVisible()) {
        window()->repaint();
    }
    // Kept last because the handlers it runs may call back into this view, which by now is fully
    // stopped. It returns sooner than 1000 ms when no events are left.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

QDialog* ProgressViewController::presentAsSheet(QWidget* window) {
    // While a sheet is up, a further call returns it and ignores `window`.
    if (m_sheet) {
        return m_sheet;
    }
    m_sheet = new QDialog(window ? window->window() : nullptr);
    m_sheet->setWindowModality(Qt::WindowModal);
    m_sheet->setWindowTitle(title());
    // The job ends the sheet, never the user.
    m_sheet->setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(m_sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the view to the layout makes the sheet its Qt parent, which would delete it as a
    // child; dismiss() and the destructor therefore take it out first.
    layout->addWidget(this);
    show();
    // open() returns at once, without an event loop of its own, so the caller can go on to start
    // or continue the job.
    m_sheet->open();
    return m_sheet;
}

void ProgressViewController::dismiss() {
    if (!m_sheet) {
        return;
    }
    QDialog* sheet = m_sheet;
    // Cleared before done() emits its signals, so a handler that calls dismiss() again finds no
    // sheet and returns.
    m_sheet = nullptr;
    sheet->layout()->removeWidget(this);
    setParent(nullptr);
    sheet->done(QDialog::Accepted);
    // Deferred so that handlers of the sheet's finished signal can still use it.
    sheet->deleteLater();
}

QString ProgressViewController::title() const {
    return m_lblTitle->text();
}

QString ProgressViewController::message() const {
    return m_lblMessage->text();
}

bool ProgressViewController::isIndicatorVisible() const {
    // Asks for the indicator's own hidden flag; isVisible() would also be false whenever the view
    // around it is not on screen.
    return !m_prgIndicator->isHidden();
}

void ProgressViewController::closeEvent(QCloseEvent* event) {
    // Closing the view neither stops the job nor runs the cancel function.
    event->accept();
}

}  // namespace tarvo
