// Base of every record class of the production file: a record whose owner is a Production.

#pragma once

#include "kestrin/core/record.h"

namespace kestrin {

class Production;

class ProductionRecord : public Record {
public:
    using Record::Record;

    // The production the record was loaded from or inserted into; null for a new record.
    Production* production() const;
    void setProduction(Production* production);
};

}  // namespace kestrin
