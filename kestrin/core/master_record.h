// Base of every record class of the master preferences database: a record whose owner is the
// MasterData.

#pragma once

#include "kestrin/core/record.h"

namespace kestrin {

class MasterData;

class MasterRecord : public Record {
public:
    using Record::Record;

    // The master database the record was loaded from or inserted into; null for a new record.
    MasterData* masterData() const;
    void setMasterData(MasterData* masterData);
};

}  // namespace kestrin
