// The extras window.

#include "app/characters/extra_types_window.h"

#include "app/actors/extra_type_window_route.h"
#include "app/characters/character_rights.h"
#include "app/characters/character_window_chrome.h"
#include "app/characters/tr.h"
#include "app/common/search_field.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/application_services.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "kestrin/cast/extra_type_changes.h"
#include "kestrin/cast/extra_type_edits.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/unit_of_work.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace tarvo {

namespace {

using characters::Tr;

// Shows the extra types in a searchable list and lets the file owner add and delete them. The
// model owns the rows, a delegate paints each with its own open button, and a click helper tests
// the same button area, so a drawn button needs no widget. Opening passes the listed keys along
// with the chosen one. Deleting asks first, keeps the key until the answer, and removes the row
// after the commit; deletions announced by the production take the same way out of the list.
constexpr char kDeleteExtraTypeAlert[] = "deleteExtraType";

// A type's row: the title in bold over its description, and its open button.
class ExtraTypeRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Painting and click testing both use this rectangle, so the visible button and the area that
    // reacts cannot drift apart.
    static QRect openButtonRect(const QRect& row) { return rowButtonRect(row, 0); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected) {
            painter->fillRect(option.rect, option.palette.highlight());
        }
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
        // Leaves a margin and the button's width free, then splits the rest into two lines. In a
        // row 40 high the area is 36 high, which gives the title and the description 18 each.
        const QRect area = option.rect.adjusted(6, 2, -6 - openButtonRect(option.rect).width(), -2);
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->drawText(QRect(area.left(), area.top(), area.width(), area.height() / 2),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        // Back to the normal font before the description is measured: elidedText() below uses the
        // painter's current metrics, and bold ones would cut the text at the wrong place.
        painter->setFont(option.font);
        const QRect lower(area.left(), area.top() + area.height() / 2, area.width(),
                          area.height() / 2);
        painter->drawText(lower, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(
                              index.data(ExtraTypesModel::DescriptionRole).toString(),
                              Qt::ElideRight, lower.width()));
        paintRowButton(painter, option, openButtonRect(option.rect), Tr::tr("Open"));
        painter->restore();
    }

    // The height is fixed at 40 for the two text lines; only the width comes from the base class.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 40);
    }
};

}  // namespace

// Sets the model before connecting to the selection model, which setModel() creates, and ends by
// setting the buttons for the still unselected list.
ExtraTypesWindow::ExtraTypesWindow(kestrin::Production& production, Document* document,
                                   QWidget* parent)
    : QWidget(parent), m_production(production), m_document(document) {
    makeWindowWhite(this);
    resize(420, 520);
    if (document) {
        setWindowTitle(Tr::tr("%1 - Extras").arg(document->baseFileName()));
    }
    m_model = std::make_unique<ExtraTypesModel>(production);
    m_search = newSearchField(this, Tr::tr("Search"));
    m_list = new QListView(this);
    m_list->setModel(m_model.get());
    m_list->setItemDelegate(new ExtraTypeRowDelegate(m_list));
    // An empty name means that the point hit no button. With a single button per row, the handler
    // below needs only the index.
    auto* clicks =
        new RowButtonClicks(m_list, [](const QModelIndex&, const QRect& row, const QPoint& point) {
            return ExtraTypeRowDelegate::openButtonRect(row).contains(point)
                       ? QStringLiteral("open")
                       : QString();
        });
    connect(clicks, &RowButtonClicks::clicked, this, [this](const QModelIndex& index) {
        if (const auto type = m_model->extraTypeAt(index.row())) {
            openExtraType(type->extraTypeUUID());
        }
    });
    m_add = new QPushButton(Tr::tr("Add"), this);
    m_delete = new QPushButton(Tr::tr("Delete"), this);
    layOutSearchedList(this, m_search, m_list, m_add, m_delete);

    connect(m_search, &QLineEdit::editingFinished, this, &ExtraTypesWindow::refreshView);
    connect(m_add, &QPushButton::clicked, this, &ExtraTypesWindow::addExtraType);
    connect(m_delete, &QPushButton::clicked, this, &ExtraTypesWindow::deleteExtraType);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ExtraTypesWindow::configureForCurrentUser);
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const auto type = m_model->extraTypeAt(index.row())) {
            openExtraType(type->extraTypeUUID());
        }
    });
    // Removes the row for a deletion made in another window as well as for this window's own.
    m_changes.add(
        connect(&m_production.changes<kestrin::ExtraTypeChanges>(),
                &kestrin::ExtraTypeChanges::extraTypeDeleted, this,
                [this](const QString& extraTypeUUID) { m_model->removeExtraType(extraTypeUUID); }));
    // A type's new title or description shows in its row.
    m_changes.add(connect(
        &m_production.changes<kestrin::ExtraTypeChanges>(),
        &kestrin::ExtraTypeChanges::extraTypeChanged, this,
        [this](const QString& extraTypeUUID) { m_model->extraTypeChanged(extraTypeUUID); }));
    configureForCurrentUser();
}

// The list, a child widget, outlives the model member, so it is detached before the model goes.
ExtraTypesWindow::~ExtraTypesWindow() {
    m_changes.clear();
    m_list->setModel(nullptr);
}

void ExtraTypesWindow::refreshView() {
    m_model->refresh(m_search->text());
    // A model reset clears the selection without emitting selectionChanged, so the buttons would
    // keep their old state without this call.
    configureForCurrentUser();
}

// Adding is for the file owner. The delete button also needs a selected type that the production
// allows to be deleted.
void ExtraTypesWindow::configureForCurrentUser() {
    const bool owner = CharacterRights::forCurrentUser(m_production).fileOwner;
    // The current index can remain after the selection is cleared, so it is used only when
    // something is selected.
    const auto selected = m_list->selectionModel()->hasSelection()
                              ? m_model->extraTypeAt(m_list->currentIndex().row())
                              : nullptr;
    m_add->setVisible(owner);
    // The deletion check comes last, so it runs only for an owner with a selected type and not on
    // every selection change.
    m_delete->setVisible(
        owner && selected &&
        kestrin::extraTypeCanBeDeletedForExtraTypeUUID(m_production, selected->extraTypeUUID()));
}

void ExtraTypesWindow::addExtraType() {
    const int row = m_model->addExtraType();
    if (row < 0) {
        showMessage(Tr::tr("Add Extra Type"), Tr::tr("The extra type could not be added."));
        return;
    }
    // The new row is already in the model here, so the key list passed to the editor includes the
    // new type.
    openExtraType(m_model->extraTypeAt(row)->extraTypeUUID());
}

// Remembers the key and asks; the selection may change before the answer without changing which
// type is deleted.
void ExtraTypesWindow::deleteExtraType() {
    const QModelIndex current = m_list->currentIndex();
    const auto type = m_model->extraTypeAt(current.row());
    if (!type) {
        return;
    }
    m_extraTypeToDelete = type->extraTypeUUID();
    askAtRow(
        QString::fromLatin1(kDeleteExtraTypeAlert), Tr::tr("Delete Extra Type"),
        Tr::tr("Are you sure you want to delete this extra type?\n\nThe extra will be "
               "removed from all strips as well."),
        [window = QPointer<ExtraTypesWindow>(this)](AlertAnswer button) {
            // The window may have been destroyed while the question was open; the guarded pointer
            // is null then.
            if (window) {
                window->deleteExtraTypeAnswered(button);
            }
        },
        m_list, current);
}

void ExtraTypesWindow::deleteExtraTypeAnswered(AlertAnswer button) {
    // Copied before deleteOnYes() receives the member, so that the row can still be found whatever
    // happens to the stored key.
    const QString key = m_extraTypeToDelete;
    if (deleteOnYes(
            button, m_extraTypeToDelete, m_document,
            QString::fromLatin1(kExtraTypeWindow.className),
            [this](const QString& uuid) {
                // True only when both the delete and the commit succeed; a failure of either rolls
                // the work back and leaves the row listed.
                kestrin::UnitOfWork work(m_production);
                if (kestrin::deleteExtraType(m_production, uuid, work) && work.commit()) {
                    return true;
                }
                work.rollback();
                return false;
            },
            Tr::tr("Delete Extra Type"), Tr::tr("The extra type could not be deleted."))) {
        // Does nothing if the deletion signal has already taken the row out.
        m_model->removeExtraType(key);
        configureForCurrentUser();
    }
}

// The keys are those of the rows now listed, in their order, so with a search active the editor
// gets only the matching types. Without a document nothing opens.
void ExtraTypesWindow::openExtraType(const QString& extraTypeUUID) {
    if (!m_document) {
        return;
    }
    const WindowRoute route =
        extraTypeWindowRoute(extraTypeUUID, m_model->extraTypeUUIDs(), Tr::tr("Extra Types List"));
    m_document->openWindow(route);
}

void ExtraTypesWindow::showMessage(const QString& title, const QString& message) {
    showWindowMessage(m_document, title, message);
}

// Disconnects before emptying the model, so no late change signal reaches a list that has given
// its records back.
void ExtraTypesWindow::closeEvent(QCloseEvent* event) {
    m_changes.clear();
    m_model->cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
