// The role picker: the characters no actor plays yet, for the actor editor to give the actor one
// or more roles. In a series the series-wide characters come first under "Series Characters", then
// each episode's under its number; headings are not chosen. Save is enabled while a character is
// selected and reports the selected characters in row order; neither button closes the picker:
// its opener dismisses it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"

#include <QAbstractListModel>
#include <QWidget>
#include <variant>
#include <vector>

class QListView;
class QPushButton;

namespace tarvo {

class SelectCharacterSheet;

class SelectCharacterViewDelegate {
public:
    virtual ~SelectCharacterViewDelegate() = default;
    virtual void selectCharacterViewWantsToCancel(SelectCharacterSheet* sheet) = 0;
    virtual void selectCharacterViewWantsToSaveSelectedCharacters(
        SelectCharacterSheet* sheet, const kestrin::RecordList<kestrin::Character>& characters) {
        Q_UNUSED(sheet);
        Q_UNUSED(characters);
    }
};

// The picker's rows: a heading text or an uncast character. Holds one use of every character.
// Main thread only; the production outlives the model.
class SelectCharacterRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    using Row = std::variant<QString, kestrin::CharacterPtr>;

    explicit SelectCharacterRowsModel(kestrin::Production& production, QObject* parent = nullptr);
    ~SelectCharacterRowsModel() override;

    void refresh();
    void cleanHouse();
    const std::vector<Row>& rows() const { return m_rows; }
    kestrin::CharacterPtr characterAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Headings are shown, not chosen.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Character> m_characters;
    std::vector<Row> m_rows;
};

// Main thread only.
class SelectCharacterSheet : public QWidget {
    Q_OBJECT

public:
    explicit SelectCharacterSheet(kestrin::Production& production, QWidget* parent = nullptr);

    void setDelegate(SelectCharacterViewDelegate* delegate) { m_delegate = delegate; }
    void save();
    void cancel();

    SelectCharacterRowsModel& model() { return m_model; }
    QListView* tvCharacters() const { return m_tvCharacters; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

private:
    SelectCharacterRowsModel m_model;
    QListView* m_tvCharacters = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    SelectCharacterViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
