// The actors list as a picker on a real production and master file: the production's actors of
// the picked type whose last name begins with the search text, and with the lock open the saved
// actors whose full name holds it, a saved actor already in the production listed once.

#include "app/actors/actors_picker_list.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

QStringList texts(const ActorsPickerList& list) {
    QStringList shown;
    for (size_t row = 0; row < list.rows().size(); ++row) {
        shown << list.rowText(row);
    }
    return shown;
}

TEST(ActorsPickerList, SearchAndTheSavedActors) {
    test::ProductionFile file;
    test::MasterFile master;
    file.execute(
        "INSERT INTO tblActor (ActorUUID, FirstName, LastName, ActorType, DeletedFlag) VALUES "
        "('m1', 'Eeva', 'Saari', 1, 0), ('a2', 'Olli', 'ahola', 1, 0), "
        "('a3', 'Anna', 'Ahola', 1, 0), ('a4', 'Ulla', 'Ahonen', 2, 0)");
    master.execute(
        "INSERT INTO tblMasterActor (MasterActorUUID, FirstName, LastName, DeletedFlag) VALUES "
        "('m1', 'Eeva', 'Saari', 0), ('m2', 'Maija', 'Kahonen', 0), ('m3', 'Pia', 'Virta', 0)");
    ActorsPickerList list(file.production(), &master.masterData(), 1);
    list.refresh(QString());
    EXPECT_EQ(texts(list),
              (QStringList{QStringLiteral("Ahola, Anna"), QStringLiteral("ahola, Olli"),
                           QStringLiteral("Saari, Eeva")}));
    list.refresh(QStringLiteral("ah"));
    EXPECT_EQ(texts(list).size(), 2);
    list.setIncludeMasterActors(true);
    list.refresh(QStringLiteral("ah"));
    // "Kahonen" holds the text inside the last name: listed as a saved actor.
    EXPECT_EQ(texts(list),
              (QStringList{QStringLiteral("Ahola, Anna"), QStringLiteral("ahola, Olli"),
                           QStringLiteral("Kahonen, Maija (saved)")}));
    list.refresh(QString());
    EXPECT_EQ(texts(list).count(QStringLiteral("Saari, Eeva")), 1);
    EXPECT_FALSE(texts(list).contains(QStringLiteral("Saari, Eeva (saved)")));
    EXPECT_TRUE(texts(list).contains(QStringLiteral("Virta, Pia (saved)")));
}

}  // namespace
}  // namespace tarvo
