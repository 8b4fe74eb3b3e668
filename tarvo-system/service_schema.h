// The tables of every store of the service (accounts, devices, sharing, transfers, batches,
// uploads, master changes), made and upgraded once, when a service opens its database: in one
// unit of work that holds off every other service doing the same (ServiceDatabase::holdSchema),
// so that servers started together over a new database never race to create a table. No request
// creates a table.

#pragma once

namespace tarvo::system {

class ServiceDatabase;

// False (logged by the database) when a statement failed; nothing is then left half made.
bool prepareServiceSchema(ServiceDatabase& database);

}  // namespace tarvo::system
