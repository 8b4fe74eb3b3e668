// The add elements sheet's widgets over its form.

#include "app/strip_editor/add_elements_sheet.h"

#include "app/common/elements_window_route.h"
#include "app/common/search_field.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/window_frames.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/strips/character_record.h"

#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <cmath>

namespace tarvo {

namespace {

QStandardItem* checkItem(const QString& text, bool ticked) {
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setEditable(false);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

QRect AddElementsSheet::frameFromStoredText(const QString& text, const QPoint& origin) {
    const QRect kept = frameFromText(text);
    if (kept.width() >= 1000 && kept.height() >= 400) {
        return kept;
    }
    return QRect(origin, QSize(1000, 400));
}

QString AddElementsSheet::storedTextForFrame(const QRect& frame) {
    return textForFrame(frame);
}

AddElementsSheet::AddElementsSheet(kestrin::Production& production, AddElementsForm::Target target,
                                   Document* document, QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document) {
    setObjectName(QStringLiteral("addElementViewController"));
    setWindowTitle(tr("Add Element"));
    setMinimumSize(1080, 400);
    auto* layout = new QVBoxLayout(this);
    m_lblHeading = newBoldLabel(tr("Add Elements"), this);
    layout->addWidget(m_lblHeading);
    auto* lists = new QGridLayout;
    m_departments = new QStandardItemModel(this);
    m_elements = new QStandardItemModel(this);
    m_characters = new QStandardItemModel(this);
    m_tvDepartments = new QListView(this);
    m_tvDepartments->setModel(m_departments);
    m_tvElements = new QListView(this);
    m_tvElements->setModel(m_elements);
    m_tvElements->setWordWrap(true);
    m_tvElements->viewport()->installEventFilter(this);
    m_tvCharacters = new QListView(this);
    m_tvCharacters->setModel(m_characters);
    m_tfSearchElement = newSearchField(this, tr("Search"));
    lists->addWidget(new QLabel(tr("Departments"), this), 0, 0);
    lists->addWidget(new QLabel(tr("Elements"), this), 0, 1);
    lists->addWidget(m_tfSearchElement, 0, 2);
    lists->addWidget(new QLabel(tr("Characters"), this), 0, 3);
    lists->addWidget(m_tvDepartments, 1, 0);
    lists->addWidget(m_tvElements, 1, 1, 1, 2);
    lists->addWidget(m_tvCharacters, 1, 3);
    layout->addLayout(lists, 1);
    auto* fields = new QFormLayout;
    m_tfScriptText = new QLineEdit(this);
    m_tfScriptText->setReadOnly(true);
    m_lblSelectedScriptText = new QLabel(tr("Selected Script Text"), this);
    fields->addRow(m_lblSelectedScriptText, m_tfScriptText);
    m_tfElement = new QLineEdit(this);
    fields->addRow(tr("New Elements (separated by commas)"), m_tfElement);
    m_tfElementDescription = new QLineEdit(this);
    fields->addRow(tr("Description"), m_tfElementDescription);
    m_tfNotes = new QLineEdit(this);
    m_lblNotesLabel = new QLabel(tr("Notes"), this);
    fields->addRow(m_lblNotesLabel, m_tfNotes);
    layout->addLayout(fields);
    const auto buttonRow = SheetButtonRow::make(this, tr("Save"));
    layout->addLayout(buttonRow.layout);

    loadForm(std::move(target));

    connect(m_departments, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!m_filling) {
            m_form->setDepartmentTicked(item->row(), item->checkState() == Qt::Checked);
            refreshElements();
        }
    });
    connect(m_elements, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!m_filling) {
            m_form->setElementTicked(item->row(), item->checkState() == Qt::Checked);
        }
    });
    connect(m_characters, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!m_filling) {
            m_form->setCharacterTicked(item->row(), item->checkState() == Qt::Checked);
        }
    });
    connect(m_tfSearchElement, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_form->setSearchText(text);
        refreshElements();
    });
    connect(m_tvElements, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        const auto& rows = m_form->elements();
        if (m_document && index.row() < static_cast<int>(rows.size()) &&
            !rows[size_t(index.row())].isHeading()) {
            m_document->openWindow(
                elementsWindowRoute(rows[size_t(index.row())].element.element->elementUUID()));
        }
    });
    buttonRow.connectTo(this, &AddElementsSheet::cancel, &AddElementsSheet::save);
    // A title changed elsewhere shows in its row while the sheet follows the changes.
    m_changes.add(connect(&m_production.changes<kestrin::BreakdownChanges>(),
                          &kestrin::BreakdownChanges::elementTitleChanged, this,
                          [this](const QString& elementUUID) {
                              for (size_t row = 0; row < m_form->elements().size(); ++row) {
                                  const auto& entry = m_form->elements()[row];
                                  if (!entry.isHeading() && entry.element.element &&
                                      entry.element.element->elementUUID() == elementUUID) {
                                      m_filling = true;
                                      m_elements->item(static_cast<int>(row))
                                          ->setText(entry.element.element->title());
                                      m_filling = false;
                                      break;
                                  }
                              }
                          }));
    const QRect frame = frameFromStoredText(
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(kFrameKey)), pos());
    resize(std::max(frame.width(), 1080), frame.height());
}

AddElementsSheet::~AddElementsSheet() {
    m_changes.clear();
}

void AddElementsSheet::loadForm(AddElementsForm::Target target) {
    m_form = std::make_unique<AddElementsForm>(m_production, std::move(target));
    m_lblHeading->setText(m_form->isSetTarget() ? tr("Set Element") : tr("Add Elements"));
    m_lblNotesLabel->setText(m_form->isSetTarget() ? tr("Notes for this Set") : tr("Notes"));
    m_tfScriptText->setEnabled(m_form->scriptTextEnabled());
    m_lblSelectedScriptText->setStyleSheet(
        m_form->scriptTextEnabled() ? QString() : QStringLiteral("color: lightgray"));
    m_tfScriptText->setText(m_form->scriptText());
    m_tfElement->setText(m_form->proposedElementName());
    m_tfElementDescription->setText(m_form->proposedDescription());
    reloadDepartments();
    refreshElements();
    reloadCharacters();
    if (m_form->departmentRowToShow() >= 0) {
        m_tvDepartments->scrollTo(m_departments->index(m_form->departmentRowToShow(), 0));
    }
    if (m_form->elementRowToShow() >= 0) {
        m_tvElements->scrollTo(m_elements->index(m_form->elementRowToShow(), 0));
    }
}

void AddElementsSheet::setSceneLocation(const kestrin::SceneLocationPtr& sceneLocation,
                                        std::function<void()> saved) {
    AddElementsForm::Target target;
    target.sceneLocation = sceneLocation;
    loadForm(std::move(target));
    m_saved = std::move(saved);
}

QDialog* AddElementsSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void AddElementsSheet::reloadDepartments() {
    m_filling = true;
    m_departments->clear();
    for (const auto& row : m_form->departments()) {
        m_departments->appendRow(checkItem(row.department->title(), row.selectedInAddElement));
    }
    m_filling = false;
}

void AddElementsSheet::reloadCharacters() {
    m_filling = true;
    m_characters->clear();
    for (const auto& row : m_form->characters()) {
        m_characters->appendRow(
            checkItem(kestrin::characterNumberName(*row.character), row.selectedInAddElement));
    }
    m_filling = false;
}

void AddElementsSheet::refreshElements() {
    m_filling = true;
    m_elements->clear();
    for (const auto& row : m_form->elements()) {
        if (row.isHeading()) {
            auto* item = new QStandardItem(row.heading);
            item->setEditable(false);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setBackground(QColor(230, 230, 230));
            m_elements->appendRow(item);
            continue;
        }
        m_elements->appendRow(
            checkItem(row.element.element->title(), row.element.selectedInAddElement));
    }
    m_filling = false;
    measureElementRows();
}

void AddElementsSheet::measureElementRows() {
    if (!m_form) {
        return;
    }
    const QFont font = kestrin::systemFont(13, false);
    const float width = static_cast<float>(std::max(100, m_tvElements->viewport()->width() - 65));
    const auto& rows = m_form->elements();
    m_filling = true;
    for (int row = 0; row < m_elements->rowCount() && row < static_cast<int>(rows.size()); ++row) {
        const auto& entry = rows[static_cast<size_t>(row)];
        if (entry.isHeading()) {
            continue;
        }
        const float height = kestrin::heightInWidth(entry.element.element->title(), width, font);
        const QSize size(0, static_cast<int>(std::ceil(height)) + 8 + 4);
        QStandardItem* item = m_elements->item(row);
        if (item->sizeHint() != size) {
            item->setSizeHint(size);
        }
    }
    m_filling = false;
}

bool AddElementsSheet::eventFilter(QObject* watched, QEvent* event) {
    // The rows' heights follow the list's width.
    if (watched == m_tvElements->viewport() && event->type() == QEvent::Resize) {
        measureElementRows();
    }
    return QWidget::eventFilter(watched, event);
}

void AddElementsSheet::storeFrame() {
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(kFrameKey),
                                                storedTextForFrame(geometry()));
}

void AddElementsSheet::closeWindow() {
    m_changes.clear();
    if (SheetHost::sheetOf(this)) {
        SheetHost::dismissSheet(this);
    } else {
        close();
    }
}

void AddElementsSheet::save() {
    storeFrame();
    // Save stops following title changes before it checks what it saves, so a sheet left open
    // by a refused save follows them no more.
    m_changes.clear();
    QString typed = m_tfElement->text();
    const auto refusal = m_form->save(typed, m_tfElementDescription->text(), m_tfNotes->text());
    m_tfElement->setText(typed);
    refreshElements();
    if (refusal) {
        if (m_alert) {
            m_alert->dismiss();
        }
        auto* alert = new AlertViewController(AlertViewController::kMessageOnly,
                                              tr("Save Strip Element"), refusal->message,
                                              QStringLiteral("Ok"), QString(), QString(), 1, 0);
        alert->setAnswer([alert](AlertAnswer) { alert->dismiss(); });
        m_alert = alert;
        alert->showInPopover(refusal->atDepartments ? static_cast<QWidget*>(m_tvDepartments)
                                                    : m_tfElement);
        return;
    }
    if (m_delegate) {
        m_delegate->addElementViewDidSave(this);
    }
    if (m_saved) {
        m_saved();
    }
    closeWindow();
}

void AddElementsSheet::cancel() {
    storeFrame();
    if (m_delegate) {
        m_delegate->addElementViewDidCancel(this);
    }
    closeWindow();
}

}  // namespace tarvo
