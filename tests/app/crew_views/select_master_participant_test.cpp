// The saved participant picker on a real production file and master list: saved participants
// already in the production (same key) are left out whatever their names, the search spans the
// blank between the names, and a selected row is the choice.

#include "app/crew_views/select_master_participant_view_controller.h"
#include "app/crew_views/select_master_participant_view_delegate.h"
#include "kestrin/crew/master_participant_repository.h"
#include "kestrin/crew/participant_record.h"
#include "support/files/crew_file.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>

namespace tarvo {
namespace {

class Choice : public SelectMasterParticipantViewDelegate {
public:
    void selectMasterParticipantViewWantsToCancel(SelectMasterParticipantViewController*) override {
    }
    void selectMasterParticipantViewWantsToAddParticipant(
        SelectMasterParticipantViewController*) override {
        ++added;
    }
    void selectMasterParticipantViewWantsToSelectMasterParticipant(
        SelectMasterParticipantViewController*, const kestrin::MasterParticipantPtr& p) override {
        chosen = p;
    }
    kestrin::MasterParticipantPtr chosen;
    int added = 0;
};

TEST(SelectMasterParticipantTest, SavedPeopleNotInTheProductionBySearch) {
    test::CrewFile crew;
    test::MasterFile master;
    QStringList keys;
    for (const auto& [first, last] :
         {std::pair{"Anna", "Smith"}, std::pair{"Bo", "Berg"}, std::pair{"Cleo", "Aalto"}}) {
        auto saved = kestrin::newMasterParticipant();
        saved->setFirstName(QString::fromUtf8(first));
        saved->setLastName(QString::fromUtf8(last));
        ASSERT_TRUE(saved->insertIntoDatabase(master.masterData(), true));
        keys.append(saved->masterParticipantUUID());
    }
    // Cleo is in the production already, under other names.
    crew.file().execute(
        "INSERT INTO tblParticipant (ParticipantUUID, DeletedFlag, FirstName, "
        "LastName) VALUES (?, 0, 'Renamed', 'Person')",
        {keys[2]});
    struct Case {
        const char* search;
        QStringList names;
    };
    const Case cases[] = {
        {"", {QStringLiteral("Bo Berg"), QStringLiteral("Anna Smith")}},
        {"a s", {QStringLiteral("Anna Smith")}},
        {"AALTO", {}},
        {"o b", {QStringLiteral("Bo Berg")}},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (const auto& saved : savedParticipantsToPick(crew.production(), master.masterData(),
                                                         QString::fromUtf8(c.search))) {
            names.append(kestrin::fullName(*saved));
        }
        EXPECT_EQ(names, c.names) << c.search;
    }

    Choice choice;
    SelectMasterParticipantViewController sheet(crew.production(), master.masterData());
    sheet.setDelegate(&choice);
    ASSERT_EQ(sheet.tvParticipants()->model()->rowCount(), 2);
    sheet.tvParticipants()->selectionModel()->select(sheet.tvParticipants()->model()->index(1, 0),
                                                     QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(choice.chosen);
    EXPECT_EQ(choice.chosen->masterParticipantUUID(), keys[0]);
    // The search applies when its editing ends; clearing it lists everyone again.
    sheet.tfSearch()->setText(QStringLiteral("berg"));
    EXPECT_EQ(sheet.tvParticipants()->model()->rowCount(), 2);
    Q_EMIT sheet.tfSearch()->editingFinished();
    EXPECT_EQ(sheet.tvParticipants()->model()->rowCount(), 1);
    sheet.tfSearch()->clear();
    EXPECT_EQ(sheet.tvParticipants()->model()->rowCount(), 2);
}

}  // namespace
}  // namespace tarvo
