// The strip extra sheet.

#include "app/strip_editor/add_edit_extra_sheet.h"

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/add_strip_form.h"
#include "kestrin/cast/extra_type_edits.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/string_utilities.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

void sortByTitle(kestrin::RecordList<kestrin::ExtraType>& types) {
    kestrin::mergeSort(types, [](const auto& first, const auto& second) {
        return kestrin::sortByTitle(*first, *second) < 0;
    });
}

// While installed on the application: the text of the keys typed into windows other than
// `sheet`'s, which it keeps rather than lets through. Keys that answer a question (Return, Enter,
// Escape, Space, Tab) and keys with modifiers pass.
class KeysTypedElsewhere : public QObject {
public:
    explicit KeysTypedElsewhere(QWidget* sheet) : m_sheet(sheet) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~KeysTypedElsewhere() override { QCoreApplication::instance()->removeEventFilter(this); }
    const QString& text() const { return m_text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() == m_sheet->window()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool answers = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_Escape || key->key() == Qt::Key_Space ||
                             key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const Qt::KeyboardModifiers chords =
            key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (answers || chords != Qt::NoModifier || key->text().isEmpty() ||
            !key->text().at(0).isPrint()) {
            return false;
        }
        m_text += key->text();
        return true;
    }

private:
    QWidget* m_sheet;
    QString m_text;
};

}  // namespace

AddEditExtraSheet::AddEditExtraSheet(kestrin::Production& production, Method method,
                                     const kestrin::StripExtraPtr& stripExtra,
                                     const kestrin::RecordList<kestrin::StripExtra>& currentExtras,
                                     QWidget* parent)
    : QWidget(parent), m_production(production), m_stripExtra(stripExtra) {
    setObjectName(QStringLiteral("addEditExtraViewController"));
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = newBoldLabel(QString(), this);
    layout->addWidget(m_lblHeading);
    auto* fields = new QFormLayout;
    m_cmbExtraType = new QComboBox(this);
    m_cmbExtraType->setEditable(true);
    m_cmbExtraType->setInsertPolicy(QComboBox::NoInsert);
    m_tfNumberRequired = new QLineEdit(this);
    m_tfPrepHours = new QLineEdit(this);
    m_tfPrepMinutes = new QLineEdit(this);
    NumberFieldLimit::watch({m_tfPrepHours, m_tfPrepMinutes});
    m_tfNotes = new QLineEdit(this);
    auto* prep = new QHBoxLayout;
    prep->addWidget(m_tfPrepHours);
    prep->addWidget(new QLabel(tr("hours"), this));
    prep->addWidget(m_tfPrepMinutes);
    prep->addWidget(new QLabel(tr("minutes"), this));
    fields->addRow(tr("Extra Type"), m_cmbExtraType);
    fields->addRow(tr("Number Required"), m_tfNumberRequired);
    fields->addRow(tr("Prep Time"), prep);
    fields->addRow(tr("Notes"), m_tfNotes);
    layout->addLayout(fields);
    // Return saves: it ends the typing of a new extra type, whose question comes first, and the
    // same Return goes on to save with the type added, where Return asked and then left the sheet
    // waiting for a second Save (or, to Cancel's liking, closed it and dropped the extra).
    const auto buttonRow = SheetButtonRow::make(this, tr("Save"), SheetButtonRow::SaveIsDefault);
    m_cmdCancel = buttonRow.cancel;
    m_cmdSave = buttonRow.save;
    // A click on them leaves the focus where it is: a typed extra type then ends its editing in
    // save(), whose question the click waits for, rather than on the way to the button, where the
    // question took the click.
    m_cmdCancel->setFocusPolicy(Qt::TabFocus);
    m_cmdSave->setFocusPolicy(Qt::TabFocus);
    layout->addLayout(buttonRow.layout);
    if (method == Add) {
        m_lblHeading->setText(tr("Add Strip Extras"));
    } else if (method == Edit) {
        m_lblHeading->setText(tr("Edit Strip Extras"));
    }
    if (m_stripExtra) {
        kestrin::RetainedRecords<kestrin::ExtraType> all(production);
        kestrin::retainRecordsAll(production, all.list());
        for (const auto& type : all.list()) {
            const bool onStrip = std::any_of(
                currentExtras.begin(), currentExtras.end(),
                [&](const auto& extra) { return extra->extraTypeUUID() == type->extraTypeUUID(); });
            if (!onStrip) {
                m_extraTypes.push_back(type);
            }
        }
        sortByTitle(m_extraTypes);
        reloadTypes();
        m_cmbExtraType->setCurrentIndex(indexOfType(m_stripExtra->extraTypeUUID()));
        m_tfNumberRequired->setText(QString::number(m_stripExtra->quantityRequired()));
        m_tfPrepHours->setText(kestrin::stringWithHours(m_stripExtra->prepMinutes()));
        m_tfPrepMinutes->setText(kestrin::stringWithMinutes(m_stripExtra->prepMinutes()));
        m_tfNotes->setText(m_stripExtra->notes());
    }
    // Typed extra types are upper case.
    connect(m_cmbExtraType->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper()) {
            const int cursor = m_cmbExtraType->lineEdit()->cursorPosition();
            m_cmbExtraType->lineEdit()->setText(text.toUpper());
            m_cmbExtraType->lineEdit()->setCursorPosition(cursor);
        }
    });
    connect(m_cmbExtraType->lineEdit(), &QLineEdit::editingFinished, this,
            &AddEditExtraSheet::extraTypeEditingEnded);
    connect(m_tfPrepHours, &QLineEdit::editingFinished, this, &AddEditExtraSheet::prepEditingEnded);
    connect(m_tfPrepMinutes, &QLineEdit::editingFinished, this,
            &AddEditExtraSheet::prepEditingEnded);
    buttonRow.connectTo(this, &AddEditExtraSheet::cancel, &AddEditExtraSheet::save);
    m_question = [](AddEditExtraSheet* sheet) {
        AlertViewController alert(QStringLiteral("newExtraType"), tr("New Extra Type"),
                                  tr("This extra type is not in the list. Do you want to add it?"),
                                  tr("Yes"), tr("No"), QString(), 1, 0);
        return alert.runModal(sheet) == AlertAnswer::First;
    };
    resize(420, 220);
}

AddEditExtraSheet::~AddEditExtraSheet() {
    // A field that has the focus ends its editing as it goes, after this sheet's part is gone.
    for (QLineEdit* field : {m_cmbExtraType->lineEdit(), m_tfPrepHours, m_tfPrepMinutes}) {
        field->disconnect(this);
    }
}

QDialog* AddEditExtraSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void AddEditExtraSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

void AddEditExtraSheet::reloadTypes() {
    const QSignalBlocker blocker(m_cmbExtraType);
    m_cmbExtraType->clear();
    for (const auto& type : m_extraTypes) {
        m_cmbExtraType->addItem(type->title());
    }
}

int AddEditExtraSheet::indexOfType(const QString& extraTypeUUID) const {
    for (size_t index = 0; index < m_extraTypes.size(); ++index) {
        if (!extraTypeUUID.isEmpty() && m_extraTypes[index]->extraTypeUUID() == extraTypeUUID) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void AddEditExtraSheet::prepEditingEnded() {
    const TimeFields prep =
        timeFieldsForMinutes(minutesOfFields(m_tfPrepHours->text(), m_tfPrepMinutes->text()));
    m_tfPrepHours->setText(prep.hours);
    m_tfPrepMinutes->setText(prep.minutes);
}

void AddEditExtraSheet::extraTypeEditingEnded() {
    // The question's own window takes the focus, which ends the editing once more.
    if (m_asking) {
        return;
    }
    const QString text = m_cmbExtraType->currentText();
    const int exact = [&] {
        for (size_t index = 0; index < m_extraTypes.size(); ++index) {
            if (m_extraTypes[index]->title() == text) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }();
    if (text.isEmpty() || exact >= 0) {
        if (exact >= 0) {
            m_cmbExtraType->setCurrentIndex(exact);
        }
        return;
    }
    m_cmdSave->setEnabled(false);
    m_cmdCancel->setEnabled(false);
    m_dontClose = true;
    // The field the user went to, given the focus back once answered.
    const QPointer<QWidget> next = QApplication::focusWidget();
    m_asking = true;
    // What the user goes on typing while the question opens is meant for the field they went to.
    QString typedMeanwhile;
    bool add = false;
    {
        const KeysTypedElsewhere typed(this);
        add = m_question && m_question(this);
        typedMeanwhile = typed.text();
    }
    m_asking = false;
    if (add) {
        // The new type is stored at once; it stays even if the sheet is cancelled.
        if (const kestrin::ExtraTypePtr type = kestrin::addExtraType(m_production, text)) {
            m_extraTypes.push_back(type);
            sortByTitle(m_extraTypes);
            reloadTypes();
            m_cmbExtraType->setCurrentIndex(indexOfType(type->extraTypeUUID()));
            m_dontClose = false;
        }
    } else {
        m_cmbExtraType->setEditText(QString());
        const int previous = indexOfType(m_stripExtra ? m_stripExtra->extraTypeUUID() : QString());
        if (!m_extraTypes.empty() && previous >= 0) {
            m_cmbExtraType->setCurrentIndex(previous);
            m_dontClose = false;
        }
        // The restored title stays in the field, but no entry is chosen.
        const QString shown = m_cmbExtraType->currentText();
        m_cmbExtraType->setCurrentIndex(-1);
        m_cmbExtraType->setEditText(shown);
    }
    m_cmdSave->setEnabled(true);
    m_cmdCancel->setEnabled(true);
    if (next && next != m_cmbExtraType->lineEdit() && isAncestorOf(next)) {
        next->activateWindow();
        next->setFocus(Qt::OtherFocusReason);
        // As a Tab into it leaves it, so that what is typed next replaces the field's text; a
        // click into it places the cursor afterwards.
        if (auto* field = qobject_cast<QLineEdit*>(next.data())) {
            field->selectAll();
            if (!typedMeanwhile.isEmpty()) {
                field->insert(typedMeanwhile);
            }
        }
    }
}

void AddEditExtraSheet::showMessage(const QString& name, const QString& message, QWidget* anchor,
                                    QWidget* focusOnAnswer) {
    if (m_alert) {
        m_alert->dismiss();
    }
    auto* alert = new AlertViewController(name, tr("Save Strip Extra"), message,
                                          QStringLiteral("Ok"), QString(), QString(), 1, 0);
    QPointer<QWidget> field = focusOnAnswer;
    alert->setAnswer([alert, field](AlertAnswer) {
        alert->dismiss();
        if (field) {
            field->setFocus();
        }
    });
    m_alert = alert;
    alert->showInPopover(anchor);
}

void AddEditExtraSheet::save() {
    if (m_cmbExtraType->lineEdit()->hasFocus()) {
        extraTypeEditingEnded();
    }
    if (m_dontClose) {
        m_dontClose = false;
        return;
    }
    if (!m_stripExtra) {
        return;
    }
    const int selected = m_cmbExtraType->currentIndex();
    if (selected < 0 || selected >= static_cast<int>(m_extraTypes.size()) ||
        m_cmbExtraType->currentText() != m_extraTypes[static_cast<size_t>(selected)]->title()) {
        showMessage(QStringLiteral("selectExtraType"), tr("Please select the Extra Type."),
                    m_cmbExtraType, m_cmbExtraType);
        return;
    }
    // An empty field holds no number: 0. Text that is not a whole number is refused as it
    // stands, not read as the number it starts with.
    const QString typed = m_tfNumberRequired->text();
    const std::optional<qint64> required =
        typed.trimmed().isEmpty() ? std::optional<qint64>(0) : kestrin::wholeNumber(typed);
    if (!required) {
        showMessage(QStringLiteral("selectNumberRequired"),
                    tr("The Number Required must be a whole number."), m_tfNumberRequired,
                    m_tfNumberRequired);
        return;
    }
    if (*required == 0) {
        showMessage(QStringLiteral("selectNumberRequired"),
                    tr("The Number Required cannot be zero."), m_tfNumberRequired,
                    m_tfNumberRequired);
        return;
    }
    m_stripExtra->setExtraTypeUUID(m_extraTypes[static_cast<size_t>(selected)]->extraTypeUUID());
    m_stripExtra->setQuantityRequired(*required);
    m_stripExtra->setPrepMinutes(minutesOfFields(m_tfPrepHours->text(), m_tfPrepMinutes->text()));
    m_stripExtra->setNotes(m_tfNotes->text());
    if (m_delegate) {
        m_delegate->addEditExtraViewWantsToSave(this);
    }
}

void AddEditExtraSheet::cancel() {
    if (m_delegate) {
        m_delegate->addEditExtraViewWantsToCancel(this);
    }
}

}  // namespace tarvo
