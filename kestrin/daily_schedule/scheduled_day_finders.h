// The finders of a shoot day's daily-schedule rows that the call-sheet clean-out walks: the day's
// scheduled extras with their call-time groups and the cast links of a group, its scheduled
// actors of one type, and the items and additional-crew lines of a scheduled department. Each
// lives with its record class's operations.

#pragma once

#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
