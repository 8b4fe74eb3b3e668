// The "Header/Footer" tab of the call-sheet window.

#include "app/callsheet_editor/panes/call_sheet_header_footer_pane.h"

#include "app/callsheet_editor/panes/call_sheet_note_list_view.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/records/note.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Edits a day's header and weather notes, temperatures, sunrise and sunset, and hosts four lists
// of header notes and footnotes. The fields are built with the pane, but the lists wait for the
// first day that comes with a production, which they need. Loading a day fills the fields,
// refreshes the lists and locks the fields for users who may not manage the call sheet. There is
// no save button: each field is stored when its editing finishes, and a time chosen in the picker
// is stored when the picker reports it.
CallSheetNoteListKind headerFooterKind(int list) {
    // The index must be 0 to 3, as it reads the arrays below unchecked. The first two are header
    // lists and the last two footnotes.
    const bool header = list < 2;
    const char* dragKinds[] = {"HeaderNoteFront", "HeaderNoteBack", "FootnoteFront",
                               "FootnoteBack"};
    const char* alertNames[] = {"deleteHeaderFront", "deleteHeaderBack", "deleteFootnote",
                                "deleteFootnoteBack"};
    const char* headings[] = {"Page One Header Notes", "Page Two Header Notes",
                              "Page One Footnotes", "Page Two Footnotes"};
    CallSheetNoteListKind kind;
    // The stored type counts from one: index 2, the page one footnotes, gets type 3. Reordering
    // the lists would therefore change which notes each one shows.
    kind.callSheetNoteType = list + 1;
    kind.dragKind = QLatin1String(dragKinds[list]);
    kind.heading = CallSheetHeaderFooterPane::tr(headings[list]);
    kind.deleteAlertName = QLatin1String(alertNames[list]);
    kind.deleteTitle = header ? CallSheetHeaderFooterPane::tr("Delete Header Note")
                              : CallSheetHeaderFooterPane::tr("Delete Footnote");
    kind.deleteMessage =
        header ? CallSheetHeaderFooterPane::tr("Are you sure you want to delete this Header Note?")
               : CallSheetHeaderFooterPane::tr("Are you sure you want to delete this Footnote?");
    // Opaque black, the colour a new note's text has.
    kind.borderColor = QString::fromLatin1(kestrin::Note::kInitialTextColor);
    // The rows of these lists never take the include box: header and footer notes are printed
    // whatever their flag.
    kind.includeBoxEnabled = false;
    return kind;
}

}  // namespace

CallSheetHeaderFooterPane::CallSheetHeaderFooterPane(QWidget* parent) : CallSheetPane(parent) {
    buildView();
}

CallSheetHeaderFooterPane::~CallSheetHeaderFooterPane() {
    // A popover opened from this pane must not outlive it, since a time picker reports back to the
    // pane.
    if (m_popover) {
        m_popover->close();
    }
}

void CallSheetHeaderFooterPane::buildView() {
    setObjectName(QStringLiteral("callSheetHeaderFooterViewController"));
    m_tfHeaderNote = new QLineEdit(this);
    m_tfWeatherNote = new QLineEdit(this);
    m_tfHighTemperature = new QLineEdit(this);
    m_tfLowTemperature = new QLineEdit(this);
    NumberFieldLimit::watch({m_tfHighTemperature, m_tfLowTemperature});
    m_tfSunrise = new QLineEdit(this);
    m_tfSunset = new QLineEdit(this);
    m_cmdSelectSunrise = new QPushButton(QStringLiteral("…"), this);
    m_cmdSelectSunset = new QPushButton(QStringLiteral("…"), this);
    // All six fields share one handler, which tells them apart by pointer; each lambda holds its
    // own copy of that pointer.
    for (QLineEdit* field : {m_tfHeaderNote, m_tfWeatherNote, m_tfHighTemperature,
                             m_tfLowTemperature, m_tfSunrise, m_tfSunset}) {
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { fieldEditingFinished(field); });
    }
    connect(m_cmdSelectSunrise, &QPushButton::clicked, this, [this] { selectTime(m_tfSunrise); });
    connect(m_cmdSelectSunset, &QPushButton::clicked, this, [this] { selectTime(m_tfSunset); });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Header"), this), 0, 0);
    fields->addWidget(m_tfHeaderNote, 0, 1, 1, 7);
    fields->addWidget(new QLabel(tr("Weather"), this), 1, 0);
    fields->addWidget(m_tfWeatherNote, 1, 1, 1, 7);
    fields->addWidget(new QLabel(tr("High"), this), 2, 0);
    fields->addWidget(m_tfHighTemperature, 2, 1);
    fields->addWidget(new QLabel(tr("Low"), this), 2, 2);
    fields->addWidget(m_tfLowTemperature, 2, 3);
    fields->addWidget(new QLabel(tr("Sunrise"), this), 3, 0);
    fields->addWidget(m_tfSunrise, 3, 1);
    fields->addWidget(m_cmdSelectSunrise, 3, 2);
    fields->addWidget(new QLabel(tr("Sunset"), this), 3, 3);
    fields->addWidget(m_tfSunset, 3, 4);
    fields->addWidget(m_cmdSelectSunset, 3, 5);

    m_listsArea = new QWidget(this);
    // The empty grid is installed now because makeLists later fetches this layout and casts it to
    // a grid without a check.
    new QGridLayout(m_listsArea);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_listsArea, 1);
}

void CallSheetHeaderFooterPane::makeLists() {
    kestrin::Production* production = currentProduction();
    // The first slot stands for all four, since they are filled together. Later days reuse the
    // same views and do not add a second set to the grid.
    if (m_lists[0] || !production) {
        return;
    }
    auto* grid = static_cast<QGridLayout*>(m_listsArea->layout());
    for (int list = HeaderFront; list <= FootnotesBack; ++list) {
        // The list receives a function rather than a fixed answer, so whenever it asks, it gets
        // the permission in force at that moment.
        auto* view = new CallSheetNoteListView(
            *production, headerFooterKind(list), [this] { return canManageCallSheet(); },
            m_listsArea);
        m_lists[static_cast<size_t>(list)] = view;
        // Header lists fill the left column and footnotes the right, with page one above page two:
        // index 2 goes to row 0, column 1.
        grid->addWidget(view, list % 2, list / 2);
    }
}

void CallSheetHeaderFooterPane::setStripBoardDay(const kestrin::StripBoardDayPtr& stripBoardDay) {
    CallSheetPane::setStripBoardDay(stripBoardDay);
    // Without a day or a production the fields and lists keep what they last showed.
    if (!stripBoardDay || !currentProduction()) {
        return;
    }
    // Must come before the refresh loop below, which uses all four list pointers without checking
    // them.
    makeLists();
    const bool mayManage = canManageCallSheet();
    m_cmdSelectSunrise->setVisible(mayManage);
    m_cmdSelectSunset->setVisible(mayManage);
    // Filling the fields by setText does not emit editingFinished, so loading a day writes nothing
    // back to it.
    m_tfHeaderNote->setText(stripBoardDay->callSheetHeaderNote());
    m_tfWeatherNote->setText(stripBoardDay->weatherNotes());
    m_tfHighTemperature->setText(QString::number(stripBoardDay->temperatureHigh()));
    m_tfLowTemperature->setText(QString::number(stripBoardDay->temperatureLow()));
    // Times are stored in one form and shown in another; shownTime converts here, and storedTime
    // converts back when the picker reports.
    m_tfSunrise->setText(CallSheetTimeField::shownTime(stripBoardDay->sunrise()));
    m_tfSunset->setText(CallSheetTimeField::shownTime(stripBoardDay->sunset()));
    // Page one footnotes first, as the lists have always been read.
    for (List list : {Footnotes, HeaderFront, HeaderBack, FootnotesBack}) {
        m_lists[static_cast<size_t>(list)]->refresh(stripBoardDay->stripBoardDayUUID());
    }
    for (QLineEdit* field : {m_tfHeaderNote, m_tfWeatherNote, m_tfHighTemperature,
                             m_tfLowTemperature, m_tfSunrise, m_tfSunset}) {
        field->setReadOnly(!mayManage);
    }
}

void CallSheetHeaderFooterPane::cleanHouse() {
    for (CallSheetNoteListView* list : m_lists) {
        // The slots stay null until a day has been loaded, and the pane can be cleaned up before
        // that.
        if (list) {
            list->cleanHouse();
        }
    }
}

void CallSheetHeaderFooterPane::fieldEditingFinished(QLineEdit* field) {
    const auto& day = stripBoardDay();
    // editingFinished comes on Return or when the focus leaves, and a read-only field can emit it
    // too. The permission is asked again because the read-only flag dates from when the day was
    // loaded.
    if (!day || field->isReadOnly() || !canManageCallSheet()) {
        return;
    }
    if (field == m_tfHeaderNote) {
        saveDayText(kestrin::StripBoardDay::kCallSheetHeaderNote, field->text());
    } else if (field == m_tfWeatherNote) {
        saveDayText(kestrin::StripBoardDay::kWeatherNotes, field->text());
    } else if (field == m_tfHighTemperature || field == m_tfLowTemperature) {
        const int value = kestrin::intValue(field->text());
        // The parsed number is put back, so the field shows what is stored and not what was typed.
        // This setText does not start the handler again.
        field->setText(QString::number(value));
        saveDayInteger(field == m_tfHighTemperature ? kestrin::StripBoardDay::kTemperatureHigh
                                                    : kestrin::StripBoardDay::kTemperatureLow,
                       value);
    } else if (field == m_tfSunrise || field == m_tfSunset) {
        Popover* popover = nullptr;
        const CallSheetTimeReading reading =
            CallSheetTimeField::endEditing(field, nullptr, &popover);
        // The pointer is replaced only when endEditing opened a popover; otherwise the one already
        // tracked would be lost and could not be closed.
        if (popover) {
            m_popover = popover;
        }
        // An entry that cannot be read as a time is not stored, so the day keeps its earlier
        // value.
        if (reading.isInvalid()) {
            return;
        }
        storeTime(field, reading.stored);
    }
}

// Any field other than sunrise is stored as sunset, so callers must first make sure it is one of
// the two.
void CallSheetHeaderFooterPane::storeTime(QLineEdit* field, const QString& stored) {
    saveDayText(
        field == m_tfSunrise ? kestrin::StripBoardDay::kSunrise : kestrin::StripBoardDay::kSunset,
        stored);
}

void CallSheetHeaderFooterPane::selectTime(QLineEdit* field) {
    if (!stripBoardDay() || !canManageCallSheet()) {
        return;
    }
    // Closes a picker or time alert that is still up, so that two are never open from this pane at
    // once.
    if (m_popover) {
        m_popover->close();
    }
    // Nothing is stored here. The pane passes itself along and gets the outcome through the two
    // selectTimeView methods below.
    m_popover = CallSheetTimeField::selectTime(field, this);
}

void CallSheetHeaderFooterPane::selectTimeViewWantsToCancel(SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    if (m_popover) {
        m_popover->close();
    }
}

void CallSheetHeaderFooterPane::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    // A field text set from code raises no editingFinished, so the chosen time has to be stored
    // here. If the day is gone, the choice is dropped, but the popover still closes.
    if (stripBoardDay() && (textField == m_tfSunrise || textField == m_tfSunset)) {
        storeTime(textField, CallSheetTimeField::storedTime(textField->text()));
    }
    if (m_popover) {
        m_popover->close();
    }
}

}  // namespace tarvo

// The name repeats the object name set in buildView. The factory returns a pane without a parent,
// so its caller has to take ownership.
TARVO_CALL_SHEET_PANE("callSheetHeaderFooterViewController",
                      [] { return new tarvo::CallSheetHeaderFooterPane; })
