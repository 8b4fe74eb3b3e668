// The crew tests' production and master files now live with the shared test files.

#pragma once

#include "support/files/crew_file.h"
