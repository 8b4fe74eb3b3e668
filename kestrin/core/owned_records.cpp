// The owner accessors of the two record bases; the owner is always of the record's own kind.

#include "kestrin/core/master_data.h"
#include "kestrin/core/master_record.h"
#include "kestrin/core/production.h"
#include "kestrin/core/production_record.h"

namespace kestrin {

Production* ProductionRecord::production() const {
    return static_cast<Production*>(owner());
}

void ProductionRecord::setProduction(Production* production) {
    setOwner(production);
}

MasterData* MasterRecord::masterData() const {
    return static_cast<MasterData*>(owner());
}

void MasterRecord::setMasterData(MasterData* masterData) {
    setOwner(masterData);
}

}  // namespace kestrin
