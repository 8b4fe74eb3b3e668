// The units of the project, then its shoot days laid on one stripboard per unit.

#include "kestrin/conversion/conversion_phases.h"

namespace kestrin {

void convertUnitsAndShootDays(ConversionRun& run) {
    (void)run;
}

}  // namespace kestrin
