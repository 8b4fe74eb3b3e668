// The actor editor: its controls and what each box and radio stores, the route's actor, a
// production or a saved actor loaded and shown with its photo, notes, availability and work
// panes, the rights of the current user, previous and next, and the close check.

#include "app/actors/actor_view_controller.h"

#include "app/actors/actor_dates_pane.h"
#include "app/actors/actor_head_shot.h"
#include "app/actors/actor_rights.h"
#include "app/actors/actor_window_route.h"
#include "app/actors/actor_work_panes.h"
#include "app/actors/day_rate_text.h"
#include "app/actors/editor_alert.h"
#include "app/actors/tr.h"
#include "app/crew_views/editor_date_field.h"
#include "app/crew_views/editor_questions.h"
#include "app/crew_views/radio_choice_box.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/send_notification_participant_cell_view.h"
#include "kestrin/cast/actor_edits.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/core/image_utilities.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_creation.h"
#include "kestrin/records/master_attachment.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvo {

using actors::Tr;
using Announcement = kestrin::ActorAnnouncement;

namespace {

constexpr int kHeadShotSide = 96;

QImage genericUserImage(const QWidget*) {
    return SendNotificationParticipantCellView::genericUserImage(kHeadShotSide).toImage();
}

// Shows 1 ticked and 0 clear; any other stored value leaves the box as it is.
void showFlag(QCheckBox* box, qint64 flag) {
    if (flag == 0 || flag == 1) {
        box->setChecked(flag == 1);
    }
}

// The flag a click leaves: 1 or 0, or none for a mixed state.
std::optional<qint64> flagOf(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::Unchecked:
            return 0;
        default:
            return std::nullopt;
    }
}

// The image of the master attachment's stored thumbnail; a reference to a missing one is cleared.
QImage masterPhoto(kestrin::MasterData& masterData, const kestrin::MasterActorPtr& actor) {
    // No reference means no lookup. An attachment that exists but has no readable thumbnail also
    // gives a null image, yet its reference is kept; showPhoto puts the placeholder in place of
    // either.
    const QString key = actor->headShotAttachmentUUID();
    if (key.isEmpty()) {
        return QImage();
    }
    const auto attachment = kestrin::getRecordForUUID<kestrin::MasterAttachment>(masterData, key);
    if (!attachment) {
        kestrin::changeMasterActor(masterData, actor, [](kestrin::MasterActor& record) {
            record.setHeadShotAttachmentUUID(QString());
        });
        return QImage();
    }
    const auto thumbnail = kestrin::getThumbnail(*attachment);
    return thumbnail ? kestrin::readImageData(*thumbnail) : QImage();
}

}  // namespace

// Builds the controls that both kinds of actor share. The notes, dates and work panes wait for
// setActor or setMasterActor, because the notes pane is bound to either the production or the
// saved-actor data when it is created.
ActorViewController::ActorViewController(kestrin::Production* production,
                                         kestrin::MasterData* masterData, QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_masterData(masterData),
      m_questions(std::make_unique<EditorQuestions>(this)) {
    setObjectName(QStringLiteral("actorViewController"));
    buildControls();
    resize(760, 640);
}

ActorViewController::~ActorViewController() {
    // The children outlive this part of the object while the widget goes (a field that loses
    // the focus ends its editing): they tell it nothing more.
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
    }
    // Runs after the disconnects, because emptying the panes can make their lists emit signals.
    // When closeEvent has already cleaned up, the record pointers are null and nothing is released
    // twice.
    cleanHouse();
}

// Works in three stages: create the controls, lay them out, connect them. The controls hold no
// record data until fill runs.
void ActorViewController::buildControls() {
    m_lblHeader = newBoldLabel(Tr::tr("Actor"), this);
    m_imgHeadShot = new QLabel(this);
    m_imgHeadShot->setObjectName(QStringLiteral("imgHeadShot"));
    m_imgHeadShot->setFixedSize(kHeadShotSide, kHeadShotSide);
    m_imgHeadShot->setAlignment(Qt::AlignCenter);
    m_imgHeadShot->setFrameShape(QFrame::Box);
    m_imgHeadShot->setAcceptDrops(true);
    // Events on the photo label, drops included, pass through this object's event filter before
    // the label sees them.
    m_imgHeadShot->installEventFilter(this);
    // All text fields share one slot, which learns from the captured pointer which field ended.
    // editingFinished comes on Return or loss of focus, so textEdited is not called for each
    // keystroke.
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { textEdited(edit); });
        return edit;
    };
    m_tfFirstName = field("tfFirstName");
    m_tfLastName = field("tfLastName");
    m_tfEmail = field("tfEmail");
    m_tfPhone = field("tfPhone");
    m_tfAgent = field("tfAgent");
    m_tfAgentPhone = field("tfAgentPhone");
    m_tfDayRate = field("tfDayRate");
    m_tfFixedForDays = field("tfFixedForDays");
    m_tfDropDays = field("tfDropDays");
    NumberFieldLimit::watch({m_tfFixedForDays, m_tfDropDays});
    m_tfNameAlias = field("tfNameAlias");
    m_contractDate = new EditorDateField(this);
    m_contractDate->field()->setObjectName(QStringLiteral("tfContractDate"));
    m_lblDropDays = new QLabel(Tr::tr("Drop Days:"), this);
    const auto box = [this](const QString& title) { return new QCheckBox(title, this); };
    m_chkSAG = box(Tr::tr("SAG"));
    m_chkStandIn = box(Tr::tr("Has Stand-In"));
    m_chkPhotoDouble = box(Tr::tr("Has Photo Double"));
    m_chkDisableHoldDays = box(Tr::tr("Disable Hold Days"));
    m_chkAddToSavedList = box(Tr::tr("Add to Saved Actors"));
    m_chkShareProjectData = box(Tr::tr("Share Project Data"));
    m_chkShareProjectData->setObjectName(QStringLiteral("chkShareProjectData"));
    // Stays hidden until setAddingAsNewActor shows it for a new production actor.
    m_chkAddToSavedList->hide();
    const QStringList days = {Tr::tr("Sun"), Tr::tr("Mon"), Tr::tr("Tue"), Tr::tr("Wed"),
                              Tr::tr("Thu"), Tr::tr("Fri"), Tr::tr("Sat")};
    // Sunday comes first. The setter tables further down and the flag array in fill are matched to
    // these boxes by index, so all of them must keep this order.
    for (const QString& day : days) {
        m_weekdays.push_back(box(day));
    }
    // Each radio's id is the code it stores.
    const auto radios = [this](std::initializer_list<QRadioButton**> buttons,
                               std::initializer_list<QString> titles) {
        auto* group = new QButtonGroup(this);
        auto title = titles.begin();
        int code = 1;
        for (QRadioButton** button : buttons) {
            *button = new QRadioButton(*title++, this);
            group->addButton(*button, code++);
        }
    };
    radios({&m_radSidesSizeFull, &m_radSidesSizeHalf}, {Tr::tr("Full Page"), Tr::tr("Half Page")});
    // The order fixes the codes: Paper is 1, E-mail 2 and the app 3. The same numbers are stored
    // at the choice calls below and passed to checkButtonWithId in fill, so a reordering here has
    // to be made there too.
    radios({&m_radPaper, &m_radEmail, &m_radSchedulingApp},
           {Tr::tr("Paper"), Tr::tr("E-mail"), Tr::tr("Tarvo App")});
    radios({&m_radNameActor, &m_radNameCharacter, &m_radNameAlias},
           {Tr::tr("Actor's Name"), Tr::tr("Character's Name"), Tr::tr("Alias")});
    m_cmdPrevious = new QPushButton(Tr::tr("Previous"), this);
    m_cmdNext = new QPushButton(Tr::tr("Next"), this);
    m_cmdPrevious->hide();
    m_cmdNext->hide();

    auto* names = new QFormLayout;
    names->addRow(Tr::tr("First Name:"), m_tfFirstName);
    names->addRow(Tr::tr("Last Name:"), m_tfLastName);
    names->addRow(Tr::tr("E-mail:"), m_tfEmail);
    names->addRow(Tr::tr("Phone:"), m_tfPhone);
    names->addRow(Tr::tr("Agent:"), m_tfAgent);
    names->addRow(Tr::tr("Agent Phone:"), m_tfAgentPhone);
    // The contract rows sit in a widget of their own, so hiding that one widget for a saved actor
    // takes the labels along with the fields.
    m_vContract = new QWidget(this);
    auto* contract = new QFormLayout(m_vContract);
    contract->setContentsMargins(0, 0, 0, 0);
    contract->addRow(Tr::tr("Day Rate:"), m_tfDayRate);
    contract->addRow(Tr::tr("Fixed for Days:"), m_tfFixedForDays);
    contract->addRow(Tr::tr("Contract Signed:"), m_contractDate);
    auto* top = new QHBoxLayout;
    top->addWidget(m_imgHeadShot, 0, Qt::AlignTop);
    top->addLayout(names, 1);
    top->addWidget(m_vContract, 1, Qt::AlignTop);

    auto* flags = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_chkSAG, m_chkStandIn, m_chkPhotoDouble, m_chkDisableHoldDays, m_lblDropDays,
             m_tfDropDays, m_chkShareProjectData}) {
        flags->addWidget(control);
    }
    flags->addStretch(1);
    auto* weekdays = new QHBoxLayout;
    for (QCheckBox* day : m_weekdays) {
        weekdays->addWidget(day);
    }
    weekdays->addStretch(1);
    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(Tr::tr("Sides:"), this), 0, 0);
    choices->addWidget(m_radSidesSizeFull, 0, 1);
    choices->addWidget(m_radSidesSizeHalf, 0, 2);
    choices->addWidget(new QLabel(Tr::tr("Call Sheets By:"), this), 1, 0);
    choices->addWidget(m_radPaper, 1, 1);
    choices->addWidget(m_radEmail, 1, 2);
    choices->addWidget(m_radSchedulingApp, 1, 3);
    m_bxNameOnCallSheet = new QWidget(this);
    auto* nameBox = new QHBoxLayout(m_bxNameOnCallSheet);
    nameBox->setContentsMargins(0, 0, 0, 0);
    nameBox->addWidget(new QLabel(Tr::tr("Name on Call Sheet:"), this));
    for (QWidget* control : std::initializer_list<QWidget*>{m_radNameActor, m_radNameCharacter,
                                                            m_radNameAlias, m_tfNameAlias}) {
        nameBox->addWidget(control);
    }
    // Starts without pages; showNotesPane and showWorkPanes add them once a record is set.
    m_tabs = new QTabWidget(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkAddToSavedList);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdPrevious);
    buttons->addWidget(m_cmdNext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeader);
    layout->addLayout(top);
    layout->addLayout(flags);
    layout->addLayout(weekdays);
    layout->addLayout(choices);
    layout->addWidget(m_bxNameOnCallSheet);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    using A = kestrin::Actor;
    using M = kestrin::MasterActor;
    // The boxes and radios are connected through clicked and not toggled: setChecked does not emit
    // clicked, so filling the editor from a record does not store the same values back.
    connect(m_chkSAG, &QCheckBox::clicked, this, [this] {
        const auto flag = flagOf(m_chkSAG);
        if (!flag) {
            return;
        }
        clicked(m_chkSAG, [this, flag] {
            // saveChange receives one change for a production actor and one for a saved actor.
            // Controls that only a production actor has pass an empty second change.
            saveChange([flag](A& actor) { actor.setSAGFlag(*flag); },
                       [flag](M& actor) { actor.setSAGFlag(*flag); },
                       m_actor ? Announcement::SAGChanged : Announcement::None);
        });
    });
    // The setter comes in as a member pointer, so one helper serves flags that differ only in the
    // field they write. A mixed state yields no flag and stores nothing.
    const auto actorFlag = [this](QCheckBox* control, bool (A::*set)(qint64)) {
        connect(control, &QCheckBox::clicked, this, [this, control, set] {
            clicked(control, [this, control, set] {
                if (const auto flag = flagOf(control)) {
                    saveChange([set, flag](A& actor) { (actor.*set)(*flag); }, {},
                               Announcement::None);
                }
            });
        });
    };
    actorFlag(m_chkStandIn, &A::setHasStandInFlag);
    actorFlag(m_chkPhotoDouble, &A::setHasPhotoDoubleFlag);
    connect(m_chkDisableHoldDays, &QCheckBox::clicked, this, [this] {
        clicked(m_chkDisableHoldDays, [this] {
            const bool disable = m_chkDisableHoldDays->isChecked();
            // The flag and the drop days go into one change, so the record is not saved with holds
            // disabled and drop days left over. With 3 drop days, ticking stores flag 1 and 0
            // days; unticking stores flag 0 and leaves the days at 0.
            saveChange(
                [disable](A& actor) {
                    actor.setDisableHoldFlag(disable ? 1 : 0);
                    if (disable) {
                        actor.setDropDays(0);
                    }
                },
                {}, Announcement::None);
            // The field is brought in line by hand, since fill is not run here. setText does not
            // emit editingFinished, so this does not start another save.
            if (disable) {
                m_tfDropDays->setText(QStringLiteral("0"));
            }
        });
    });
    // The two tables hold the same seven days for the two record types and are read with the index
    // of the weekday box.
    bool (A::*actorDays[])(qint64) = {&A::setSundayFlag,    &A::setMondayFlag,   &A::setTuesdayFlag,
                                      &A::setWednesdayFlag, &A::setThursdayFlag, &A::setFridayFlag,
                                      &A::setSaturdayFlag};
    bool (M::*masterDays[])(qint64) = {
        &M::setSundayFlag,   &M::setMondayFlag, &M::setTuesdayFlag, &M::setWednesdayFlag,
        &M::setThursdayFlag, &M::setFridayFlag, &M::setSaturdayFlag};
    for (size_t day = 0; day < m_weekdays.size(); ++day) {
        QCheckBox* control = m_weekdays[day];
        const auto setActor = actorDays[day];
        const auto setMaster = masterDays[day];
        connect(control, &QCheckBox::clicked, this, [this, control, setActor, setMaster] {
            clicked(control, [this, control, setActor, setMaster] {
                if (const auto flag = flagOf(control)) {
                    // Only a production actor's weekdays are announced.
                    saveChange([setActor, flag](A& actor) { (actor.*setActor)(*flag); },
                               [setMaster, flag](M& actor) { (actor.*setMaster)(*flag); },
                               m_actor ? Announcement::AvailabilityChanged : Announcement::None);
                }
            });
        });
    }
    // Connects a radio to the change it stores. The functions are captured by value because the
    // lambdas passed in are temporaries that are gone long before a click arrives.
    const auto choice = [this](QRadioButton* control, const std::function<void(A&)>& actorChange,
                               const std::function<void(M&)>& masterChange, bool notify) {
        connect(control, &QRadioButton::clicked, this,
                [this, control, actorChange, masterChange, notify] {
                    clicked(control, [this, actorChange, masterChange, notify] {
                        saveChange(actorChange, masterChange,
                                   notify ? Announcement::Changed : Announcement::None);
                    });
                });
    };
    for (const auto& [control, size] :
         {std::pair{m_radSidesSizeFull, 1}, std::pair{m_radSidesSizeHalf, 2}}) {
        // A plain copy, because a C++17 lambda cannot capture a structured binding; it also widens
        // the code to the type the setters are given here.
        const qint64 value = size;
        choice(
            control, [value](A& actor) { actor.setSidesSize(value); },
            [value](M& actor) { actor.setSidesSize(value); }, false);
    }
    // Of the three radio groups only this one asks for an announcement; the sides size and the
    // name type are stored without one.
    for (const auto& [control, method] :
         {std::pair{m_radPaper, 1}, std::pair{m_radEmail, 2}, std::pair{m_radSchedulingApp, 3}}) {
        const qint64 value = method;
        choice(
            control, [value](A& actor) { actor.setDataMethod(value); },
            [value](M& actor) { actor.setDataMethod(value); }, true);
    }
    for (const auto& [control, type] :
         {std::pair{m_radNameActor, 1}, std::pair{m_radNameCharacter, 2},
          std::pair{m_radNameAlias, 3}}) {
        // The name type has no counterpart for a saved actor, whose name box setMasterActor hides,
        // so the second change is empty.
        const qint64 value = type;
        choice(
            control, [value](A& actor) { actor.setCallSheetNameType(value); }, {}, false);
    }
    // A second connection on the same radio, next to the one that stores code 3. It opens the
    // alias field at the click, where fill would otherwise do so only when a record is next shown.
    connect(m_radNameAlias, &QRadioButton::clicked, this, [this] {
        if (m_radNameAlias->isChecked()) {
            m_tfNameAlias->setEnabled(true);
        }
    });
    connect(m_contractDate, &EditorDateField::dateChosen, this,
            [this](const std::optional<QDate>& date) { contractDateChosen(date); });
    connect(m_chkShareProjectData, &QCheckBox::clicked, this,
            &ActorViewController::shareProjectDataChanged);
    connect(m_cmdPrevious, &QPushButton::clicked, this, &ActorViewController::previousActor);
    connect(m_cmdNext, &QPushButton::clicked, this, &ActorViewController::nextActor);
}

// The order matters. The list comes first, because setActor leads through fill to
// configureActorButtons, which looks the actor up in it. The adding state comes after setActor,
// because it tests m_actor and replaces the title that fill has set. The e-mail message is only
// noted here; refreshView shows it.
void ActorViewController::setRouteArguments(const QVariantMap& arguments) {
    setActorsList(arguments.value(QLatin1String(kActorsListArgument)).toStringList());
    const QString key = arguments.value(QLatin1String(kActorUUIDArgument)).toString();
    if (m_production && !key.isEmpty()) {
        setActor(kestrin::getRecordForUUID<kestrin::Actor>(*m_production, key));
        setAddingAsNewActor(arguments.value(QLatin1String(kAddingArgument)).toBool());
    }
    m_showMissingEmailMessage =
        arguments.value(QLatin1String(kShowMissingEmailMessageArgument)).toBool();
}

void ActorViewController::refreshView() {
    // Tests and clears the flag in one step, so a later refresh does not show the message again.
    if (std::exchange(m_showMissingEmailMessage, false)) {
        showMissingEmailMessage();
    }
}

// Serves a route to an editor that is already there: the message appears at once, and the other
// arguments are not read.
void ActorViewController::routeRepeated(const QVariantMap& arguments) {
    if (arguments.value(QLatin1String(kShowMissingEmailMessageArgument)).toBool()) {
        showMissingEmailMessage();
    }
}

void ActorViewController::setActorsList(const QStringList& actorUUIDs) {
    m_actorsList = actorUUIDs;
}

// A saved actor may be managed by anyone; otherwise the production's rights decide, and a null
// production gives none.
bool ActorViewController::canManageActor() const {
    return m_masterActor != nullptr || canManageActors(m_production);
}

// Shows a production actor, both for the route and for the Previous and Next buttons. The record
// shown before is released first, so each retain is matched by one release. A null actor stops
// here with nothing retained and the controls not refilled.
void ActorViewController::setActor(const kestrin::ActorPtr& actor) {
    if (m_actor) {
        cleanHouse();
    }
    m_actor = actor;
    if (!m_actor || !m_production) {
        return;
    }
    // The editor's use of the record while it shows it.
    kestrin::retainRecordForUUID<kestrin::Actor>(*m_production, m_actor->key());
    // The panes are built with the first actor and reused for later ones. showWorkPanes connects
    // to m_notes, so the notes pane has to exist before it is called.
    if (!m_notes) {
        m_notes = new EntityNotesEditing(*m_production, this);
        NotesPaneRules rules;
        rules.mayAdd = [this] { return canManageActor(); };
        // Deleting takes more than the right to manage: the user must also be the file owner or
        // the participant the entry belongs to. A schedule owner without the file owner flag can
        // delete their own notes but not another participant's.
        rules.mayDelete = [this](const QString& owner) {
            const auto user = m_production->currentUser();
            return canManageActor() && user &&
                   (user->fileOwnerFlag() == 1 || user->participantUUID() == owner);
        };
        rules.dragOut = true;
        m_notes->setRules(std::move(rules));
        showNotesPane();
        showWorkPanes();
    }
    // Fills the controls and the notes pane first; the two calls after it load the dates and the
    // work lists for the same actor.
    fill();
    m_dates->setActorUUID(m_actor->actorUUID());
    m_work->setActor(m_actor->actorUUID(), kestrin::fullName(*m_actor), m_tarvoSystemUserUUID);
}

// Adds the tabs that only a production actor has, so m_dates and m_work stay null for a saved
// actor. The right is handed over as a callback, which lets the panes ask for it when they need it
// instead of keeping an early answer.
void ActorViewController::showWorkPanes() {
    m_dates = new ActorDatesPane(
        *m_production, [this] { return canManageActor(); }, this);
    m_tabs->addTab(m_dates, Tr::tr("Availability"));
    m_work = new ActorWorkPanes(
        *m_production, [this] { return canManageActor(); }, this);
    m_tabs->addTab(m_work->rolesPage(), Tr::tr("Roles"));
    m_tabs->addTab(m_work->extrasPage(), Tr::tr("Extras Roles"));
    m_tabs->addTab(m_work->stripsPage(), Tr::tr("Strips"));
    m_tabs->addTab(m_work->locationsPage(), Tr::tr("Locations"));
    connect(m_work, &ActorWorkPanes::openStripAsked, this, &ActorViewController::openStripAsked);
    connect(m_work, &ActorWorkPanes::openCharacterAsked, this,
            &ActorViewController::openCharacterAsked);
    connect(m_work, &ActorWorkPanes::openLocationAsked, this,
            &ActorViewController::openLocationAsked);
    // Keeps at most one of the watched panes with a selection: when a list gains one, the others
    // lose theirs.
    const auto selecting = [this](QListView* list, QObject* pane) {
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list, pane] {
                    // Clearing a list emits selectionChanged as well; only a list that now has a
                    // selection may clear the others, or clearing one would wipe the choice just
                    // made.
                    if (list->selectionModel()->hasSelection()) {
                        clearOtherSelections(pane);
                    }
                });
    };
    selecting(m_dates->tvDates(), m_dates);
    selecting(m_work->tvCharacterRoles(), m_work);
    connect(m_notes, &EntityNotesEditing::selectionChanged, this, [this] {
        if (m_notes->tvNotes()->selectionModel()->hasSelection() ||
            m_notes->tvAttachments()->selectionModel()->hasSelection()) {
            clearOtherSelections(m_notes);
        }
    });
}

// Takes the pane whose selection is to stay. The flag turns away signals that come back while the
// others are being cleared. Selecting a date, for example, clears the notes and the roles, and
// nothing their lists emit starts another round. It needs all three panes, so it is connected only
// from showWorkPanes.
void ActorViewController::clearOtherSelections(const QObject* selected) {
    if (m_skipSelection) {
        return;
    }
    // Each pane hides its delete button as its selection goes.
    m_skipSelection = true;
    if (selected != m_notes) {
        m_notes->clearSelection();
    }
    if (selected != m_dates) {
        m_dates->tvDates()->clearSelection();
    }
    if (selected != m_work) {
        m_work->tvCharacterRoles()->clearSelection();
    }
    m_skipSelection = false;
}

// Shows a saved actor from the master data. It builds the notes pane but no dates or work panes,
// and it hides the controls whose values only a production actor stores.
void ActorViewController::setMasterActor(const kestrin::MasterActorPtr& masterActor) {
    m_masterActor = masterActor;
    if (!m_masterActor || !m_masterData) {
        return;
    }
    kestrin::retainRecordForUUID<kestrin::MasterActor>(*m_masterData, m_masterActor->key());
    if (!m_notes) {
        m_notes = new EntityNotesEditing(*m_masterData, this);
        NotesPaneRules rules;
        // The right callbacks are left at their defaults, unlike in setActor; canManageActor
        // accepts a saved actor in any case.
        rules.dragOut = true;
        m_notes->setRules(std::move(rules));
        showNotesPane();
    }
    // No contract, drop days, call-sheet name or production-only flags for a saved actor.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             m_bxNameOnCallSheet, m_vContract, m_lblDropDays, m_tfDropDays, m_chkShareProjectData,
             m_chkStandIn, m_chkPhotoDouble, m_chkDisableHoldDays}) {
        hidden->hide();
    }
    fill();
}

QString ActorViewController::headShotUUID() const {
    return m_actor         ? m_actor->headShotAttachmentUUID()
           : m_masterActor ? m_masterActor->headShotAttachmentUUID()
                           : QString();
}

// Called once, right after m_notes is created. The handlers ask for the head shot's UUID when the
// signal arrives, so they stay correct after a step to another actor.
void ActorViewController::showNotesPane() {
    m_tabs->addTab(m_notes->notesPage(), Tr::tr("Notes"));
    m_tabs->addTab(m_notes->attachmentsPage(), Tr::tr("Attachments"));
    // The photo follows its attachment's edits and delete.
    connect(m_notes, &EntityNotesEditing::attachmentChanged, this, [this](const QString& key) {
        if (key == headShotUUID()) {
            showPhoto();
        }
        postPhotoChanged();
    });
    connect(m_notes, &EntityNotesEditing::attachmentDeleted, this, [this](const QString& key) {
        if (key == headShotUUID()) {
            // The match shows that the record still names the deleted attachment, so the
            // placeholder is set directly instead of reading the photo again.
            m_imgHeadShot->setPixmap(QPixmap::fromImage(genericUserImage(this)));
            postPhotoChanged();
        }
    });
}

QString ActorViewController::windowTitleFor(const QString& baseFileName,
                                            const kestrin::Actor* actor,
                                            const kestrin::MasterActor* masterActor) {
    if (actor) {
        return Tr::tr("%1 - Actor - %2").arg(baseFileName, kestrin::lastNameFirstName(*actor));
    }
    if (masterActor) {
        return Tr::tr("Saved Actor - %1").arg(kestrin::lastNameFirstName(*masterActor));
    }
    return Tr::tr("Actor");
}

// Copies the record into the controls. One of m_masterActor and m_actor must be set: a saved actor
// is handled first and returns early, and after that m_actor is dereferenced without a check.
void ActorViewController::fill() {
    if (!m_titled) {
        // The record the window was opened for names it; a step to another leaves the title.
        m_titled = true;
        setWindowTitle(windowTitleFor(m_baseFileName, m_actor.get(), m_masterActor.get()));
    }
    showPhoto();
    // A generic lambda, because Actor and MasterActor are separate types that offer the same
    // accessors for these fields.
    const auto fillCommon = [this](const auto& record) {
        m_tfFirstName->setText(record.firstName());
        m_tfLastName->setText(record.lastName());
        m_tfEmail->setText(record.emailAddress());
        m_tfPhone->setText(record.phone());
        m_tfAgent->setText(record.agent());
        m_tfAgentPhone->setText(record.agentPhone());
        showFlag(m_chkSAG, record.sAGFlag());
        checkButtonWithId(*m_radSidesSizeFull->group(), record.sidesSize());
        checkButtonWithId(*m_radPaper->group(), record.dataMethod());
        const qint64 days[] = {record.sundayFlag(),    record.mondayFlag(),   record.tuesdayFlag(),
                               record.wednesdayFlag(), record.thursdayFlag(), record.fridayFlag(),
                               record.saturdayFlag()};
        for (size_t day = 0; day < m_weekdays.size(); ++day) {
            showFlag(m_weekdays[day], days[day]);
        }
    };
    if (m_masterActor) {
        fillCommon(*m_masterActor);
        m_notes->setEntityUUID(m_masterActor->masterActorUUID());
        return;
    }
    const kestrin::Actor& actor = *m_actor;
    // Type 1 is cast and type 2 background; with any other value the header keeps the text it has.
    if (actor.actorType() == 1) {
        m_lblHeader->setText(Tr::tr("Actor (Cast)"));
    } else if (actor.actorType() == 2) {
        m_lblHeader->setText(Tr::tr("Actor (Background)"));
    }
    fillCommon(actor);
    m_tfDayRate->setText(DayRateText::shown(actor.dayRate()));
    m_tfFixedForDays->setText(QString::number(actor.dayRateFixedDays()));
    m_contractDate->setStoredDate(actor.contractSignedDate());
    showFlag(m_chkStandIn, actor.hasStandInFlag());
    showFlag(m_chkPhotoDouble, actor.hasPhotoDoubleFlag());
    checkButtonWithId(*m_radNameActor->group(), actor.callSheetNameType());
    // 3 is the code of the alias radio, so the field is open for typing only while the alias is
    // the chosen name.
    m_tfNameAlias->setEnabled(actor.callSheetNameType() == 3);
    m_tfNameAlias->setText(actor.callSheetAlias());
    m_tfDropDays->setText(QString::number(actor.dropDays()));
    showFlag(m_chkDisableHoldDays, actor.disableHoldFlag());
    showSharingBox();
    m_notes->setEntityUUID(actor.actorUUID());
    configureActorButtons();
    // Has to come last, because it takes back what was enabled above. With name type 3 the alias
    // field has just been enabled, and for a user without the right it is disabled again here.
    configureForCurrentUser();
}

// Offers the copy to the saved actors only when a production actor is being added. Call it after
// setActor, since both the box and the title depend on m_actor.
void ActorViewController::setAddingAsNewActor(bool adding) {
    m_addingAsNewActor = adding;
    m_chkAddToSavedList->setVisible(adding && m_actor != nullptr);
    if (!adding) {
        return;
    }
    if (m_actor) {
        setWindowTitle(Tr::tr("Add Actor"));
    }
    // The list that made the record waits for its editor: nothing else is used meanwhile.
    if (!isVisible()) {
        setWindowModality(Qt::ApplicationModal);
    }
}

// Restricts the editor for a user who may not manage the actor and does nothing for one who may.
// The names and agent fields become read only, so their text can still be selected and copied,
// while phone, e-mail and sharing disappear altogether.
void ActorViewController::configureForCurrentUser() {
    if (canManageActor()) {
        return;
    }
    for (QLineEdit* text : {m_tfFirstName, m_tfLastName, m_tfAgent, m_tfAgentPhone, m_tfDropDays}) {
        text->setReadOnly(true);
    }
    m_tfPhone->hide();
    m_tfEmail->hide();
    m_chkShareProjectData->hide();
    m_contractDate->button()->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_chkSAG, m_chkStandIn, m_chkPhotoDouble, m_chkDisableHoldDays, m_tfDropDays,
             m_tfNameAlias, m_tfDayRate, m_tfFixedForDays}) {
        control->setEnabled(false);
    }
    for (QCheckBox* day : m_weekdays) {
        day->setEnabled(false);
    }
}

// Picks the photo by the kind of record and falls back to the placeholder for a null image.
// Showing a photo can also write: both lookups clear a reference whose attachment turns out to be
// missing.
void ActorViewController::showPhoto() {
    QImage image;
    if (m_actor && m_production) {
        image = ActorHeadShot::imageForActor(*m_production, *m_actor);
    } else if (m_masterActor && m_masterData) {
        image = masterPhoto(*m_masterData, m_masterActor);
    }
    if (image.isNull()) {
        image = genericUserImage(this);
    }
    // Scaling keeps the proportions, so a 400 by 200 image becomes 96 by 48 and the label's
    // alignment centres it.
    m_imgHeadShot->setPixmap(QPixmap::fromImage(
        image.scaled(kHeadShotSide, kHeadShotSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

AlertViewController* ActorViewController::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

// Forwards to the shared helper with this editor's popover, which popoverAlert reads back.
void ActorViewController::showAlert(const QString& name, const QString& title,
                                    const QString& message, const QString& button1,
                                    const QString& button2, QWidget* at,
                                    std::function<void(AlertAnswer answer)> answered) {
    showEditorAlert(m_popover, this, at, name, title, message, button1, button2,
                    std::move(answered));
}

// Hides both buttons first, so an actor outside the list, or no actor, leaves them hidden. In a
// list of three, the first actor gets only Next, the last only Previous and the middle one both.
void ActorViewController::configureActorButtons() {
    m_cmdPrevious->hide();
    m_cmdNext->hide();
    const int at = m_actor ? static_cast<int>(m_actorsList.indexOf(m_actor->actorUUID())) : -1;
    if (at < 0) {
        return;
    }
    m_cmdPrevious->setVisible(at > 0);
    m_cmdNext->setVisible(at + 1 < m_actorsList.size());
}

// Finds the position again from the actor's UUID at each click, so no index has to be kept in step
// with the list. The first actor, at 0, and one that is not listed, at -1, both stop here.
void ActorViewController::previousActor() {
    const int at = m_actor ? static_cast<int>(m_actorsList.indexOf(m_actor->actorUUID())) : -1;
    if (at > 0 && m_production) {
        setActor(kestrin::getRecordForUUID<kestrin::Actor>(*m_production, m_actorsList[at - 1]));
    }
}

void ActorViewController::nextActor() {
    const int at = m_actor ? static_cast<int>(m_actorsList.indexOf(m_actor->actorUUID())) : -1;
    // An unlisted actor has to be refused explicitly: -1 + 1 is 0 and would otherwise lead to the
    // first actor of the list.
    if (at >= 0 && at + 1 < m_actorsList.size() && m_production) {
        setActor(kestrin::getRecordForUUID<kestrin::Actor>(*m_production, m_actorsList[at + 1]));
    }
}

// Answers whether the window may close. One of the two names is enough, and the check reads the
// fields rather than the record. When both are empty, the alert's answer puts the focus on the
// first name.
bool ActorViewController::windowShouldClose() {
    if (m_tfFirstName->text().isEmpty() && m_tfLastName->text().isEmpty()) {
        showAlert(kSelectFirstNameAlert, Tr::tr("Actor"), Tr::tr("The actor name cannot be blank."),
                  Tr::tr("Ok"), QString(), m_tfFirstName,
                  [this](AlertAnswer) { m_tfFirstName->setFocus(); });
        return false;
    }
    // The copy to the saved actors waits until the close, so it takes the record and its
    // attachments as they stand at the end of the editing. It has to run before cleanHouse, which
    // resets m_actor.
    if (m_addingAsNewActor && m_actor && m_masterData && m_chkAddToSavedList->isChecked()) {
        // The current user's own UUID replaces this value when there is a current user.
        QString owner = m_tarvoSystemUserUUID;
        if (const auto user = m_production ? m_production->currentUser() : nullptr) {
            owner = user->tarvoSystemUserUUID();
        }
        kestrin::copyActorToSavedActors(*m_masterData, *m_actor, m_notes->attachments(), owner);
    }
    return true;
}

// Empties the panes, then releases the editor's use of its record, matching the retain in setActor
// or setMasterActor. The panes are tested because they may not have been built. Resetting the
// pointers makes a second call harmless, which matters because both closeEvent and the destructor
// come here.
void ActorViewController::cleanHouse() {
    if (m_notes) {
        m_notes->cleanHouse();
    }
    if (m_dates) {
        m_dates->cleanHouse();
    }
    if (m_actor && m_production) {
        kestrin::releaseRecords(*m_production, kestrin::RecordList<kestrin::Actor>{m_actor}, false);
    }
    if (m_masterActor && m_masterData) {
        kestrin::releaseRecords(*m_masterData,
                                kestrin::RecordList<kestrin::MasterActor>{m_masterActor}, false);
    }
    m_actor.reset();
    m_masterActor.reset();
}

void ActorViewController::closeEvent(QCloseEvent* event) {
    // An ignored close event keeps the window open with its record still held. The cleanup follows
    // only after the check has passed, because the check itself still uses the record and the
    // notes pane.
    if (!windowShouldClose()) {
        event->ignore();
        return;
    }
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
