// The add-actor view the actors list shows in a popover: a new production actor of the list's
// actor type, or a saved actor of the user, from first name, last name, e-mail and phone. Save
// asks for a first or a last name in a message beside the last name, makes the record and hands
// it to the opener, which dismisses the view.

#pragma once

#include "app/shell/dialogs/popover.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_actor.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tarvo {

class AddActorView;

class AddActorViewDelegate {
public:
    virtual ~AddActorViewDelegate() = default;
    virtual void addActorViewWantsToCancel(AddActorView* view) = 0;
    // The record is stored and cached with one use for the opener; the opener dismisses the view.
    virtual void addActorViewWantsToSaveActor(AddActorView* view, const kestrin::ActorPtr& actor) {
        Q_UNUSED(view);
        Q_UNUSED(actor);
    }
    virtual void addActorViewWantsToSaveMasterActor(AddActorView* view,
                                                    const kestrin::MasterActorPtr& masterActor) {
        Q_UNUSED(view);
        Q_UNUSED(masterActor);
    }
};

// Main thread only. The database the actor goes to outlives the view.
class AddActorView : public QWidget {
    Q_OBJECT

public:
    explicit AddActorView(QWidget* parent = nullptr);

    void setDelegate(AddActorViewDelegate* delegate) { m_delegate = delegate; }
    // A production actor of the type (1 cast, 2 background).
    void setAddingActor(kestrin::Production* production, qint64 actorType);
    // A saved actor of the online user in the master database.
    void setAddingMasterActor(kestrin::MasterData* masterData, const QString& tarvoSystemUserUUID);

    // Shows the view in a popover beside the control; dismiss() closes it.
    Popover* showBeside(QWidget* control);
    void dismiss();
    void save();
    void cancel();

    QLineEdit* tfFirstName() const { return m_tfFirstName; }
    QLineEdit* tfLastName() const { return m_tfLastName; }
    QLineEdit* tfEmail() const { return m_tfEmail; }
    QLineEdit* tfPhone() const { return m_tfPhone; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    // The popover of the message asking for a name, while it shows.
    Popover* popover() const { return m_popover; }

private:
    void showMessage(const QString& message);

    kestrin::Production* m_production = nullptr;
    kestrin::MasterData* m_masterData = nullptr;
    bool m_addingMasterActor = false;
    qint64 m_addingActorType = 1;
    QString m_tarvoSystemUserUUID;
    QLineEdit* m_tfFirstName = nullptr;
    QLineEdit* m_tfLastName = nullptr;
    QLineEdit* m_tfEmail = nullptr;
    QLineEdit* m_tfPhone = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPointer<Popover> m_popover;
    QPointer<Popover> m_shownIn;
    AddActorViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
