// The add-character sheet: a new character of one character type, with the number proposed after
// the type's highest (add_character_form.h) and a name; Save refuses an empty or taken number or
// name in a message beside the field, inserts the character and hands it to the opener.

#pragma once

#include "app/shell/dialogs/popover.h"
#include "kestrin/core/production.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_type.h"

#include <QPointer>
#include <QWidget>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

class AddCharacterSheet;

class AddCharacterViewDelegate {
public:
    virtual ~AddCharacterViewDelegate() = default;
    virtual void addCharacterViewWantsToCancel(AddCharacterSheet* sheet) = 0;
    // The character is in the production file; the opener dismisses the sheet.
    virtual void addCharacterViewWantsToSaveCharacter(AddCharacterSheet* sheet,
                                                      const kestrin::CharacterPtr& character) = 0;
};

// Main thread only. The production outlives the sheet.
class AddCharacterSheet : public QWidget {
    Q_OBJECT

public:
    // `episodeUUID`: in a series the episode the character is for ("" for a series-wide one).
    AddCharacterSheet(kestrin::Production& production, const kestrin::CharacterType& type,
                      const QString& episodeUUID, QWidget* parent = nullptr);

    void setDelegate(AddCharacterViewDelegate* delegate) { m_delegate = delegate; }
    QDialog* presentAsSheet(QWidget* window);
    void dismiss();
    void save();
    void cancel();

    QLabel* lblTitle() const { return m_lblTitle; }
    QLineEdit* tfNumber() const { return m_tfNumber; }
    QLineEdit* tfName() const { return m_tfName; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    Popover* popover() const { return m_popover; }

private:
    kestrin::Production& m_production;
    kestrin::CharacterType m_type;
    QString m_episodeUUID;
    QLabel* m_lblTitle = nullptr;
    QLineEdit* m_tfNumber = nullptr;
    QLineEdit* m_tfName = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPointer<Popover> m_popover;
    AddCharacterViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
