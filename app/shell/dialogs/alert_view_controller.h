// The one message and question dialog of the application: a title, a message and up to three
// buttons numbered 1 to 3 by position. The alert gives its buttons no meaning; it reports the
// clicked button as an AlertAnswer to the answer its owner gave (popover and sheet forms) or as the
// result of a modal run.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/popover.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace tarvo {

// The alert's view and its controller in one widget. Main thread only. It never closes itself:
// the host (popover, sheet, modal window) is closed by the owner, or by the modal run on a click.
// Ownership: a popover or sheet takes the alert over and deletes it (later, so the owner's
// answer and closed() handlers may still read it) once closed; runModal leaves it with
// the caller.
//
// Forms:
//   popover   showInPopover(control): the usual form, anchored at the control's right-hand edge;
//             the answer closes parentPopover() (or calls dismiss()) and then acts.
//   sheet     presentAsSheet(window): a window-modal dialog (QDialog::open()); the answer
//             calls dismiss().
//   modal     runModal(parent): application-modal (QDialog::exec()); returns the clicked button
//             and never calls the answer.
class AlertViewController : public QWidget {
    Q_OBJECT

public:
    // What the owner does with a click, given the clicked button.
    using Answer = std::function<void(AlertAnswer answer)>;

    // Alerts that only inform carry this name and one button "OK".
    static inline const QString kMessageOnly = QStringLiteral("messageOnly");

    // Builds the alert with every part filled in. An empty caption hides its button. A default
    // button of 1, 2 or 3 is highlighted and clicked by Return; any other value means none.
    // `noButtonClickedAction` is the number the owner is to act on if the popover closes without
    // a click (0 for none).
    AlertViewController(const QString& name, const QString& title, const QString& message,
                        const QString& button1Caption, const QString& button2Caption,
                        const QString& button3Caption, qint64 defaultButton,
                        qint64 noButtonClickedAction, QWidget* parent = nullptr);
    ~AlertViewController() override;

    // The action of all three buttons: resets noButtonClickedAction() to 0, then ends the modal
    // run with `button` when isModal(), else calls the answer, then reports it through
    // didClickButton(). Numbers outside 1-3 are ignored.
    void alertPanelButtonClicked(qint64 button);
    // Return pressed in the alert: clicks the default button when there is one.
    void alertViewReceivedReturn();
    // Replaces the message while the alert is on screen, repaints at once and lets the event loop
    // run for up to one second, so a long job on the main thread can show each step.
    void updateMessage(const QString& message);

    // --- presenting -----------------------------------------------------------------------
    // Shows the alert in a new popover beside `control` (MaxX edge), keeps it in
    // parentPopover() and gives the alert keyboard focus. Answers the popover. `shownIn`, when
    // given, names the popover before it shows: the field the focus leaves for it ends its editing
    // while it opens, and a window that asks nothing while an alert of its own is shown must know
    // of this one by then.
    Popover* showInPopover(QWidget* control, QPointer<Popover>* shownIn = nullptr);
    // A new one-button alert whose click calls `answer` (may be empty), shown in a popover beside
    // `control`. The button reads `buttonTitle`, "OK" when none is given.
    static AlertViewController* showMessageInPopover(const QString& name, const QString& title,
                                                     const QString& message, Answer answer,
                                                     QWidget* control,
                                                     const QString& buttonTitle = QString());
    // Same, beside `rect` given in the coordinates of `ofView`.
    Popover* showInPopoverRelativeToRect(const QRect& rect, QWidget* ofView,
                                         QPointer<Popover>* shownIn = nullptr);
    // Shows the alert as a window-modal sheet of `window`'s top-level window (QDialog::open()).
    // Answers the sheet; it deletes itself once closed.
    QDialog* presentAsSheet(QWidget* window);
    // Runs the alert application-modally in its own window (sets isModal()); returns the clicked
    // button, or AlertAnswer::None when the window was closed without a click. The alert stays
    // owned by the caller.
    AlertAnswer runModal(QWidget* parent = nullptr);
    // Closes whatever hosts the alert (popover or sheet); the owner calls this from its answer
    // method. No effect when the alert is not shown.
    void dismiss();

    // --- state ----------------------------------------------------------------------------
    // Called with the clicked button (popover and sheet forms); it may dismiss the alert, which
    // deletes it later, never at once.
    void setAnswer(Answer answer) { m_answer = std::move(answer); }
    const QString& alertName() const { return m_alertName; }
    void setAlertName(const QString& name) { m_alertName = name; }
    bool isModal() const { return m_isModal; }
    void setIsModal(bool modal) { m_isModal = modal; }
    qint64 noButtonClickedAction() const { return m_noButtonClickedAction; }
    // The answer the owner is to act on when the popover closed without a click (None for none).
    AlertAnswer noButtonClickedAnswer() const { return answerOfButton(m_noButtonClickedAction); }
    // The answer of button 1-3; None for any other number.
    static AlertAnswer answerOfButton(qint64 button);
    void setNoButtonClickedAction(qint64 action) { m_noButtonClickedAction = action; }
    // The popover that shows the alert (set by showInPopover), or null.
    Popover* parentPopover() const { return m_parentPopover; }
    void setParentPopover(Popover* popover);
    // Context the owner attaches (the record or UUID a question is about); never read here.
    const QVariant& object() const { return m_object; }
    void setObject(const QVariant& object) { m_object = object; }

    qint64 defaultButton() const { return m_defaultButton; }
    QString title() const;
    QString message() const;
    // The caption of button 1-3 (empty for a hidden button or a number out of range).
    QString buttonCaption(qint64 button) const;
    bool isButtonShown(qint64 button) const;
    // True for the default button only.
    bool isButtonHighlighted(qint64 button) const;
    // The button widget (1-3) for hosts and tests; null out of range.
    QPushButton* button(qint64 button) const;

Q_SIGNALS:
    // Emitted after the answer was called with a click (popover and sheet forms only).
    void didClickButton(tarvo::AlertViewController* alert, tarvo::AlertAnswer answer);

protected:
    // Return clicks the default button; every other key, Escape included, is dropped.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblMessage = nullptr;
    QFrame* m_bxLine = nullptr;
    std::array<QPushButton*, 3> m_buttons{};
    Answer m_answer;
    QString m_alertName;
    qint64 m_defaultButton = 0;
    qint64 m_noButtonClickedAction = 0;
    bool m_isModal = false;
    QPointer<Popover> m_parentPopover;
    QPointer<QDialog> m_sheet;
    QPointer<QDialog> m_modalWindow;
    QVariant m_object;
};

// An answer that runs `act(answer)` only while `owner` lives, for alerts that may outlast it.
template <typename Act>
AlertViewController::Answer answerWhileAlive(const QObject* owner, Act act) {
    return [guard = QPointer<const QObject>(owner), act = std::move(act)](AlertAnswer answer) {
        if (guard) {
            act(answer);
        }
    };
}

}  // namespace tarvo
