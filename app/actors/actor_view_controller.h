// The actor editor, for a production actor or a saved actor: names, contacts, agent, day rate,
// drop days, the SAG, stand-in, photo-double and hold boxes, the sides size, the delivery method,
// the call-sheet name, the working weekdays, the photo well (an image dropped on it becomes the
// photo; a dragged attachment row of this actor names it; a double click asks to clear it), the
// notes and attachments panes, and the steps through the actors list. Every change is written at
// once; closing asks for a name and, for a newly added actor with the box ticked, copies it into
// the saved actors.

#pragma once

#include "app/shell/dialogs/alert_answer.h"
#include "app/shell/routed_window.h"
#include "kestrin/cast/actor_edits.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_actor.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvo {

class ActorDatesPane;
class EditorDateField;
class EditorQuestions;
class ServiceTransport;
class ActorWorkPanes;
class AlertViewController;
class EntityNotesEditing;
class Popover;

// Main thread only. The production (none for a saved actor opened without a document) and the
// master database outlive the editor.
class ActorViewController : public QWidget, public RoutedWindow {
    Q_OBJECT

public:
    static inline const QString kClearHeadShotAlert = QStringLiteral("clearHeadShot");
    static inline const QString kSelectFirstNameAlert = QStringLiteral("selectFirstName");
    // The argument naming the keys the editor steps through.
    static constexpr char kActorsListArgument[] = "actorsList";
    // The argument marking an actor the actors list's Add just made.
    static constexpr char kAddingArgument[] = "addingAsNewActor";

    ActorViewController(kestrin::Production* production, kestrin::MasterData* masterData,
                        QWidget* parent = nullptr);
    ~ActorViewController() override;

    void setRouteArguments(const QVariantMap& arguments) override;
    // Once shown: the e-mail reminder when the route asked for it.
    void refreshView() override;
    // Found open again: only the e-mail reminder, when asked for; the actor and list stay.
    void routeRepeated(const QVariantMap& arguments) override;

    // The keys of the actors the previous and next buttons step through.
    void setActorsList(const QStringList& actorUUIDs);
    // The document's base file name, the head of the window title.
    void setBaseFileName(const QString& baseFileName) { m_baseFileName = baseFileName; }
    // "<file> - Actor - <last, first>", "Saved Actor - <last, first>", or "Actor" without either.
    static QString windowTitleFor(const QString& baseFileName, const kestrin::Actor* actor,
                                  const kestrin::MasterActor* masterActor);
    void setActor(const kestrin::ActorPtr& actor);
    void setMasterActor(const kestrin::MasterActorPtr& masterActor);
    // A record the actors list just made: the window runs application-modal (set before it is
    // shown), titled "Add Actor" for a production actor.
    void setAddingAsNewActor(bool adding);
    // Where a removal from data sharing goes, and the object its reply is delivered to: one that
    // outlives the editor (the document), so that a reply after the window closed still stores
    // the actor's status.
    void setSharingService(ServiceTransport* transport, QObject* replyContext);
    // The share box's click: the status changes, or a question decides a removal.
    void shareProjectDataChanged();
    // The reminder beside the e-mail field that an address is needed.
    void showMissingEmailMessage();
    // The online user who owns a saved copy.
    void setTarvoSystemUserUUID(const QString& uuid) { m_tarvoSystemUserUUID = uuid; }
    const kestrin::ActorPtr& actor() const { return m_actor; }
    const kestrin::MasterActorPtr& masterActor() const { return m_masterActor; }
    bool canManageActor() const;
    void configureForCurrentUser();
    // The close check: false, with the question beside the first name, while both names are
    // blank; else the copy into the saved actors when it was asked for.
    bool windowShouldClose();
    void cleanHouse();
    void previousActor();
    void nextActor();
    // A drop on the photo: an image becomes the photo; "Attachment:<actor>:<attachment>" (or
    // "MasterAttachment:") names a live attachment of this record as the photo. Whether the
    // photo changed.
    bool dropOnPhoto(const QMimeData* dropped);
    // Asks to clear the photo (the double click).
    void clearPhotoAsked();

    EntityNotesEditing* notesPane() const { return m_notes; }
    // The roles, extras roles, strips and locations of a production actor; null for a saved one.
    ActorWorkPanes* workPanes() const { return m_work; }
    // The availability dates of a production actor; null for a saved one.
    ActorDatesPane* datesPane() const { return m_dates; }
    // Sunday to Saturday.
    const std::vector<QCheckBox*>& weekdayBoxes() const { return m_weekdays; }
    QTabWidget* tabs() const { return m_tabs; }
    QLabel* lblHeader() const { return m_lblHeader; }
    QLabel* imgHeadShot() const { return m_imgHeadShot; }
    QLineEdit* tfFirstName() const { return m_tfFirstName; }
    QLineEdit* tfLastName() const { return m_tfLastName; }
    QLineEdit* tfEmail() const { return m_tfEmail; }
    QLineEdit* tfPhone() const { return m_tfPhone; }
    QLineEdit* tfDropDays() const { return m_tfDropDays; }
    QLineEdit* tfDayRate() const { return m_tfDayRate; }
    QCheckBox* chkSAG() const { return m_chkSAG; }
    QCheckBox* chkDisableHoldDays() const { return m_chkDisableHoldDays; }
    QCheckBox* chkAddToSavedList() const { return m_chkAddToSavedList; }
    QCheckBox* chkShareProjectData() const { return m_chkShareProjectData; }
    QRadioButton* radEmail() const { return m_radEmail; }
    QPushButton* cmdPrevious() const { return m_cmdPrevious; }
    QPushButton* cmdNext() const { return m_cmdNext; }
    QWidget* vContract() const { return m_vContract; }
    // The contract date's read-only field and the button that opens its picker.
    EditorDateField* contractDate() const { return m_contractDate; }
    AlertViewController* popoverAlert() const;

Q_SIGNALS:
    // A strip of the strips pane asked to be opened, with the strips of its type.
    void openStripAsked(const QString& stripUUID, const QStringList& stripUUIDs,
                        const QString& title);
    // A role of the roles pane asked to be opened, with the actor's roles to step through.
    void openCharacterAsked(const QString& characterUUID, const QStringList& characterUUIDs,
                            const QString& title);
    // A location of the locations pane asked to be opened.
    void openLocationAsked(const QString& locationUUID);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // The notes and attachments tabs of the pane made for the record's database.
    void showNotesPane();
    void showWorkPanes();
    // A selection in the notes, dates or roles pane clears the other two (their delete buttons
    // hide with it).
    void clearOtherSelections(const QObject* selected);
    QString headShotUUID() const;
    void fill();
    void showPhoto();
    void textEdited(QLineEdit* field);
    // A box or radio's click: undone without the right; else `change` is stored and saved.
    void clicked(QAbstractButton* control, const std::function<void()>& change);
    bool saveChange(const std::function<void(kestrin::Actor&)>& actorChange,
                    const std::function<void(kestrin::MasterActor&)>& masterChange,
                    kestrin::ActorAnnouncement announcement);
    void postPhotoChanged();
    void setHeadShotUUID(const QString& key);
    void configureActorButtons();
    void showSharingBox();
    // The picker's day (none: erased) becomes the contract date.
    void contractDateChosen(const std::optional<QDate>& date);
    void removeActorFromDataSharing(const QString& option);
    // `answered` (may be empty) acts on the click.
    void showAlert(const QString& name, const QString& title, const QString& message,
                   const QString& button1, const QString& button2, QWidget* at,
                   std::function<void(AlertAnswer answer)> answered = {});
    void clearPhotoAnswered(AlertAnswer answer);

    kestrin::Production* m_production;
    kestrin::MasterData* m_masterData;
    kestrin::ActorPtr m_actor;
    kestrin::MasterActorPtr m_masterActor;
    QStringList m_actorsList;
    bool m_addingAsNewActor = false;
    bool m_titled = false;
    // Set while the editor clears the panes' selections itself.
    bool m_skipSelection = false;
    bool m_showMissingEmailMessage = false;
    QString m_tarvoSystemUserUUID;
    QString m_baseFileName;
    EntityNotesEditing* m_notes = nullptr;
    ActorWorkPanes* m_work = nullptr;
    ActorDatesPane* m_dates = nullptr;
    QLabel* m_lblHeader = nullptr;
    QLabel* m_imgHeadShot = nullptr;
    QLineEdit* m_tfFirstName = nullptr;
    QLineEdit* m_tfLastName = nullptr;
    QLineEdit* m_tfEmail = nullptr;
    QLineEdit* m_tfPhone = nullptr;
    QLineEdit* m_tfAgent = nullptr;
    QLineEdit* m_tfAgentPhone = nullptr;
    QLineEdit* m_tfDayRate = nullptr;
    QLineEdit* m_tfFixedForDays = nullptr;
    EditorDateField* m_contractDate = nullptr;
    QLineEdit* m_tfDropDays = nullptr;
    QLineEdit* m_tfNameAlias = nullptr;
    QLabel* m_lblDropDays = nullptr;
    QCheckBox* m_chkSAG = nullptr;
    QCheckBox* m_chkStandIn = nullptr;
    QCheckBox* m_chkPhotoDouble = nullptr;
    QCheckBox* m_chkDisableHoldDays = nullptr;
    QCheckBox* m_chkAddToSavedList = nullptr;
    QCheckBox* m_chkShareProjectData = nullptr;
    std::unique_ptr<EditorQuestions> m_questions;
    ServiceTransport* m_transport = nullptr;
    QPointer<QObject> m_replyContext;
    std::vector<QCheckBox*> m_weekdays;
    QRadioButton* m_radSidesSizeFull = nullptr;
    QRadioButton* m_radSidesSizeHalf = nullptr;
    QRadioButton* m_radPaper = nullptr;
    QRadioButton* m_radEmail = nullptr;
    QRadioButton* m_radSchedulingApp = nullptr;
    QRadioButton* m_radNameActor = nullptr;
    QRadioButton* m_radNameCharacter = nullptr;
    QRadioButton* m_radNameAlias = nullptr;
    QWidget* m_bxNameOnCallSheet = nullptr;
    QWidget* m_vContract = nullptr;
    QPushButton* m_cmdPrevious = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
