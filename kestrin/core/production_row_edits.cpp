#include "kestrin/core/production_row_edits.h"

#include "kestrin/core/unit_of_work.h"

namespace kestrin {

namespace {

using RowTextGetter = const QString& (Production::*)() const;
using RowTextSetter = void (Production::*)(const QString&);

struct RowTextColumn {
    RowTextGetter get;
    RowTextSetter set;
};

RowTextColumn accessorsOf(ProductionTextColumn column) {
    switch (column) {
        case ProductionTextColumn::Title:
            return {&Production::title, &Production::setTitle};
        case ProductionTextColumn::Subtitle:
            return {&Production::subtitle, &Production::setSubtitle};
        case ProductionTextColumn::CompanyLocation:
            return {&Production::productionCompanyLocationUUID,
                    &Production::setProductionCompanyLocationUUID};
    }
    return {&Production::title, &Production::setTitle};
}

}  // namespace

bool setProductionText(Production& production, ProductionTextColumn column, const QString& value) {
    const RowTextColumn accessors = accessorsOf(column);
    UnitOfWork work(production);
    // The row is no record of a cache: the unit cannot read it again, so its value goes back here.
    work.onRollback([&production, accessors, before = (production.*accessors.get)()] {
        (production.*accessors.set)(before);
    });
    (production.*accessors.set)(value);
    if (!work.check(production.save())) {
        work.rollback();
        return false;
    }
    return work.commit();
}

}  // namespace kestrin
