// The alert dialog: builds the title, message, rule and three numbered buttons, reports clicks,
// and hosts itself in a popover, a sheet or an application-modal window.

#include "app/shell/dialogs/alert_view_controller.h"

#include "app/shell/dialogs/popover.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace tarvo {

namespace {

// Lays out the alert once in the constructor and sends each click, from the mouse or the Return
// key, through alertPanelButtonClicked. In a modal run the click ends the run with the button's
// number. Otherwise it goes to the stored answer and then to the signal. The show methods put the
// widget into a host and remember that host in a guarded pointer, which dismiss() uses to close
// it. The host must be recorded before it appears, because a click or a focus change may need it
// while it opens.
constexpr int kMessageMinimumWidth = 300;
constexpr int kMessageMaximumWidth = 440;
constexpr int kIconSize = 48;
constexpr int kRuleHeight = 10;

// Guards the array accesses by button number: number n sits at index n - 1, so 0 or 4 would reach
// outside the three buttons.
bool isButtonNumber(qint64 button) {
    return button >= 1 && button <= 3;
}

}  // namespace

AlertViewController::AlertViewController(const QString& name, const QString& title,
                                         const QString& message, const QString& button1Caption,
                                         const QString& button2Caption,
                                         const QString& button3Caption, qint64 defaultButton,
                                         qint64 noButtonClickedAction, QWidget* parent)
    : QWidget(parent),
      m_alertName(name),
      m_defaultButton(defaultButton),
      m_noButtonClickedAction(noButtonClickedAction) {
    setObjectName(QStringLiteral("AlertViewController"));
    // The show methods focus the alert itself rather than a button, so that Return arrives in
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Page and text colours are set together. Labels inherit the dark text, which stays readable
    // on the white page when the platform palette is a dark one.
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
    setPalette(page);

    auto* icon = new QLabel(this);
    icon->setPixmap(
        QApplication::windowIcon().isNull()
            ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize, kIconSize)
            : QApplication::windowIcon().pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    icon->setFixedWidth(kIconSize + 8);

    m_lblTitle = new QLabel(title, this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    // Scales the inherited size instead of fixing one, so a 12 point font gives a 13.8 point
    // title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    m_lblTitle->setFont(titleFont);
    m_lblTitle->setWordWrap(true);

    // The rule under the title: a black bar 10 points high, without a border.
    m_bxLine = new QFrame(this);
    m_bxLine->setObjectName(QStringLiteral("bxLine"));
    m_bxLine->setFrameShape(QFrame::NoFrame);
    m_bxLine->setFixedHeight(kRuleHeight);
    m_bxLine->setAutoFillBackground(true);
    QPalette rule = m_bxLine->palette();
    rule.setColor(QPalette::Window, Qt::black);
    m_bxLine->setPalette(rule);

    m_lblMessage = new QLabel(message, this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setWordWrap(true);
    // Plain text shows characters such as < and & as typed; automatic detection could take a
    // message with a record's name in it for markup.
    m_lblMessage->setTextFormat(Qt::PlainText);
    // With word wrap on, the two limits keep the text between 300 and 440 wide, and a longer
    // message grows downwards.
    m_lblMessage->setMinimumWidth(kMessageMinimumWidth);
    m_lblMessage->setMaximumWidth(kMessageMaximumWidth);
    m_lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QString captions[3] = {button1Caption, button2Caption, button3Caption};
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    for (int index = 0; index < 3; ++index) {
        auto* button = new QPushButton(captions[index], this);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(index + 1));
        // Inside a QDialog push buttons are auto-default unless told otherwise, and a focused one
        // would then take over Return and the default look. Switching it off leaves both to the
        // default button.
        button->setAutoDefault(false);
        button->setMinimumWidth(88);
        // All three buttons are created even without a caption, so that m_buttons has no null
        // entry; a button without one is merely hidden.
        button->setVisible(!captions[index].isEmpty());
        // The lambda copies the tag, so each button keeps its own number: index 0 reports 1 and
        // index 2 reports 3.
        const qint64 tag = index + 1;
        connect(button, &QPushButton::clicked, this, [this, tag] { alertPanelButtonClicked(tag); });
        m_buttons[static_cast<size_t>(index)] = button;
    }
    // Button 1 sits rightmost, the usual place of the first answer of a desktop alert.
    buttonRow->addWidget(m_buttons[2]);
    buttonRow->addWidget(m_buttons[1]);
    buttonRow->addWidget(m_buttons[0]);
    if (isButtonNumber(m_defaultButton)) {
        m_buttons[static_cast<size_t>(m_defaultButton - 1)]->setDefault(true);
    }

    auto* text = new QVBoxLayout;
    text->setSpacing(8);
    text->addWidget(m_lblTitle);
    text->addWidget(m_bxLine);
    text->addWidget(m_lblMessage, 1);

    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    body->addWidget(icon);
    body->addLayout(text, 1);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 18, 20, 16);
    root->setSpacing(16);
    root->addLayout(body, 1);
    root->addLayout(buttonRow);
}

AlertViewController::~AlertViewController() = default;

void AlertViewController::alertPanelButtonClicked(qint64 button) {
    if (!isButtonNumber(button)) {
        return;
    }
    // Cleared before the answer runs, because the answer may close the popover and a close handler
    // may then read the action. With an action of 2 and a click on button 1, the handler finds
    // None instead of acting a second time.
    m_noButtonClickedAction = 0;
    if (m_isModal) {
        // The number becomes the result of exec(): button 2 calls done(2), and runModal returns
        // Second.
        if (m_modalWindow) {
            m_modalWindow->done(static_cast<int>(button));
        }
        return;
    }
    // The answer may dismiss the host, which deletes this alert later, never at once.
    const bool heard =
        m_answer ||
        isSignalConnected(QMetaMethod::fromSignal(&AlertViewController::didClickButton));
    if (m_answer) {
        // Runs a copy, because the answer may call setAnswer(), which would otherwise destroy the
        // function while it is executing.
        const Answer answer = m_answer;
        answer(answerOfButton(button));
    }
    Q_EMIT didClickButton(this, answerOfButton(button));
    // A message nobody answers is done once its button is clicked.
    if (!heard) {
        // Whether anybody listens was settled before the answer ran, so an answer that clears
        // itself does not lead to a second close here.
        dismiss();
    }
}

void AlertViewController::alertViewReceivedReturn() {
    if (isButtonNumber(m_defaultButton)) {
        alertPanelButtonClicked(m_defaultButton);
    }
}

void AlertViewController::updateMessage(const QString& message) {
    // The new text may need another height, so the popover is resized before anything is painted.
    m_lblMessage->setText(message);
    if (m_parentPopover) {
        m_parentPopover->adjustSize();
    }
    m_lblMessage->repaint();
    if (isVisible()) {
        window()->repaint();
    }
    // Queued clicks, timers and other events are handled inside this call. An answer may therefore
    // run before it returns, and callers must not rely on state they read earlier.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
}

Popover* AlertViewController::showInPopover(QWidget* control, QPointer<Popover>* shownIn) {
    auto* popover = new Popover(control ? control->window() : nullptr);
    popover->setContentWidget(this);
    setParentPopover(popover);
    if (shownIn) {
        *shownIn = popover;
    }
    popover->showRelativeToWidget(control, Popover::Edge::MaxX);
    setFocus(Qt::PopupFocusReason);
    return popover;
}

// Captions 2 and 3 are empty, which leaves one visible button, and Return clicks it as the
// default. With an empty answer and nothing connected to the signal, the click closes the popover
// through dismiss().
AlertViewController* AlertViewController::showMessageInPopover(const QString& name,
                                                               const QString& title,
                                                               const QString& message,
                                                               Answer answer, QWidget* control,
                                                               const QString& buttonTitle) {
    auto* alert = new AlertViewController(name, title, message,
                                          buttonTitle.isEmpty() ? tr("OK") : buttonTitle, QString(),
                                          QString(), 1, 0);
    alert->setAnswer(std::move(answer));
    alert->showInPopover(control);
    return alert;
}

Popover* AlertViewController::showInPopoverRelativeToRect(const QRect& rect, QWidget* ofView,
                                                          QPointer<Popover>* shownIn) {
    auto* popover = new Popover(ofView ? ofView->window() : nullptr);
    popover->setContentWidget(this);
    setParentPopover(popover);
    if (shownIn) {
        *shownIn = popover;
    }
    popover->showRelativeToRect(rect, ofView, Popover::Edge::MaxX);
    setFocus(Qt::PopupFocusReason);
    return popover;
}

QDialog* AlertViewController::presentAsSheet(QWidget* window) {
    auto* sheet = new QDialog(window ? window->window() : nullptr);
    // Adding the alert to the layout makes it a child of the sheet, so closing the sheet deletes
    // both. The guarded m_sheet then turns null and a later dismiss() does nothing.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setWindowTitle(title());
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    m_sheet = sheet;
    sheet->open();
    setFocus(Qt::OtherFocusReason);
    return sheet;
}

// The enum values equal the button numbers, so a cast is enough once the range is checked: 3 gives
// Third, while 0 and 7 give None.
AlertAnswer AlertViewController::answerOfButton(qint64 button) {
    return isButtonNumber(button) ? static_cast<AlertAnswer>(button) : AlertAnswer::None;
}

AlertAnswer AlertViewController::runModal(QWidget* parent) {
    setIsModal(true);
    // The modal window is no child of `parent`: a window that goes away while the alert runs
    // (deleted on a pass of the run's own loop) would delete the modal window, and this alert in
    // it, with it. It is placed over `parent`'s window and kept in front of it instead.
    QDialog window(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
    window.setWindowTitle(QApplication::applicationDisplayName());
    window.setWindowModality(Qt::ApplicationModal);
    auto* messageView = new QVBoxLayout(&window);
    messageView->setContentsMargins(0, 0, 0, 0);
    // The former parent may be deleted while the run's event loop is active. The guarded pointer
    // is then null, and the alert ends up without a parent instead of with a dangling one.
    const QPointer<QWidget> formerParent = parentWidget();
    messageView->addWidget(this);
    show();
    if (QWidget* over = parent ? parent->window() : nullptr; over && over->isVisible()) {
        // The size has to be settled before centring. Over a 1000 by 800 frame at (100, 100), a
        // window of 400 by 200 lands at (400, 400).
        window.adjustSize();
        QRect placed(QPoint(0, 0), window.size());
        placed.moveCenter(over->frameGeometry().center());
        window.move(placed.topLeft());
        // Asking for the id creates the native window; before that windowHandle() is null and no
        // transient parent could be set.
        window.winId();
        if (QWindow* front = window.windowHandle(); front && over->windowHandle()) {
            front->setTransientParent(over->windowHandle());
        }
    }
    m_modalWindow = &window;
    setFocus(Qt::OtherFocusReason);
    // Blocks in a nested event loop until done() or the window's close button. Closing rejects the
    // dialog with 0, which becomes None.
    const int result = window.exec();
    m_modalWindow = nullptr;
    // Give the alert back to its caller before the window goes away.
    messageView->removeWidget(this);
    // The window is a local object and deletes its children when it goes out of scope. Without
    // this step it would delete the alert that the caller still owns.
    setParent(formerParent);
    return answerOfButton(result);
}

void AlertViewController::dismiss() {
    if (m_parentPopover) {
        m_parentPopover->close();
    } else if (m_sheet) {
        m_sheet->close();
    } else if (m_modalWindow) {
        // 0 is no button number, so a run ended this way returns None.
        m_modalWindow->done(0);
    }
}

void AlertViewController::setParentPopover(Popover* popover) {
    m_parentPopover = popover;
}

QString AlertViewController::title() const {
    return m_lblTitle->text();
}

QString AlertViewController::message() const {
    return m_lblMessage->text();
}

QPushButton* AlertViewController::button(qint64 number) const {
    return isButtonNumber(number) ? m_buttons[static_cast<size_t>(number - 1)] : nullptr;
}

QString AlertViewController::buttonCaption(qint64 number) const {
    const QPushButton* target = button(number);
    // Tests isHidden(), not isVisible(): a button of an alert not yet on screen is not visible,
    // though it has a caption to report.
    return target && !target->isHidden() ? target->text() : QString();
}

bool AlertViewController::isButtonShown(qint64 number) const {
    const QPushButton* target = button(number);
    return target && !target->isHidden();
}

bool AlertViewController::isButtonHighlighted(qint64 number) const {
    const QPushButton* target = button(number);
    return target && target->isDefault();
}

// Keys that a focused button does not use arrive here too, as Qt passes them on to the parent.
// Accepting them keeps Escape from reaching a surrounding QDialog, which would close on it without
// an answer.
void AlertViewController::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        alertViewReceivedReturn();
    }
    // Every other key, Escape included, stops here.
    event->accept();
}

}  // namespace tarvo
