// The lists that a report's rows look up one key at a time (departments, people, characters,
// elements, extras types, locations, scenes, sets, day and night, interior and exterior), each
// read whole once and held while the report is laid out, so that no row reads one of their
// records from the file.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/location.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip.h"

namespace tarvo {

// Main thread only; the production outlives it.
class HeldLookupLists {
public:
    explicit HeldLookupLists(kestrin::Production& production);
    // The lists, and the strips the board places, read in one statement: rows that look a strip
    // up by key find it held.
    HeldLookupLists(kestrin::Production& production, const QString& stripBoardUUID);

private:
    kestrin::RetainedRecords<kestrin::Department> m_departments;
    kestrin::RetainedRecords<kestrin::Participant> m_people;
    kestrin::RetainedRecords<kestrin::Character> m_characters;
    kestrin::RetainedRecords<kestrin::Element> m_elements;
    kestrin::RetainedRecords<kestrin::ExtraType> m_extraTypes;
    kestrin::RetainedRecords<kestrin::Location> m_locations;
    kestrin::RetainedRecords<kestrin::Scene> m_scenes;
    kestrin::RetainedRecords<kestrin::SceneLocation> m_sets;
    kestrin::RetainedRecords<kestrin::DayNight> m_dayNights;
    kestrin::RetainedRecords<kestrin::IntExt> m_intExts;
    kestrin::RetainedRecords<kestrin::Strip> m_strips;
};

}  // namespace tarvo
