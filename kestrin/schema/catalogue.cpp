/*
 * Gives access to the tables of tables::all() through hash maps that are filled once, on the first
 * look-up, and only read after that. Look-ups by name or number first pick the map of the asked
 * database, while the look-up by class searches both databases together. tablesOf uses no map and
 * walks the list itself, which keeps the list's order.
 */
#include "kestrin/schema/catalogue.h"

#include <QHash>

namespace kestrin::catalogue {

namespace {

struct Index {
    QHash<QString, const TableDef*> productionByName;
    QHash<QString, const TableDef*> masterByName;
    QHash<QString, const TableDef*> byClass;
    QHash<qint64, const TableDef*> productionByNumber;
    QHash<qint64, const TableDef*> masterByNumber;

    Index() {
        for (const TableDef* table : tables::all()) {
            auto& names = table->database == DatabaseKind::Master ? masterByName : productionByName;
            names.insert(QString::fromLatin1(table->name), table);
            // A table without a record class can still be found by name, but never through
            // tableForClass.
            if (table->hasRecordClass()) {
                byClass.insert(QString::fromLatin1(table->className), table);
            }
            // A negative number keeps a table out of the number maps, so tableNumbered(database,
            // -1) gives null.
            if (table->number >= 0) {
                auto& numbers =
                    table->database == DatabaseKind::Master ? masterByNumber : productionByNumber;
                numbers.insert(table->number, table);
            }
        }
    }
};

const Index& index() {
    // Built on the first call; C++ guarantees that threads arriving together still construct it
    // only once.
    static const Index instance;
    return instance;
}

}  // namespace

const TableDef* tableNamed(DatabaseKind database, const QString& tableName) {
    const auto& names =
        database == DatabaseKind::Master ? index().masterByName : index().productionByName;
    return names.value(tableName, nullptr);
}

const TableDef* tableForClass(const QString& className) {
    return index().byClass.value(className, nullptr);
}

const TableDef* tableNumbered(DatabaseKind database, qint64 number) {
    const auto& numbers =
        database == DatabaseKind::Master ? index().masterByNumber : index().productionByNumber;
    return numbers.value(number, nullptr);
}

std::vector<const TableDef*> tablesOf(DatabaseKind database) {
    std::vector<const TableDef*> result;
    for (const TableDef* table : tables::all()) {
        if (table->database == database) {
            result.push_back(table);
        }
    }
    return result;
}

}  // namespace kestrin::catalogue
