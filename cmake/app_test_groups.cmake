# The application's tests by groups of view folders, from the bottom: the tests of a group's
# folders (tests/app/<folder>) make one executable, tarvo_<group>_tests, which links the objects of
# those view folders, of the ones named after USES (that their tests open through a route or call
# besides) and of every folder these use (app/CMakeLists.txt). Each folder of tests/app is in one
# group, with the folders whose test helpers its tests use (the printed reports' tests use those of
# tests/app/reports). The last links every view folder: the shell's tests walk every window's menu,
# the strip window's and the list editors' open the boards' windows. COST estimates each
# executable's share of the run's time (by its tests, 100 in all).
set(TARVO_APP_TEST_GROUPS views scenes callsheets stripboards)
set(TARVO_APP_TEST_GROUP_views_COST 17)
set(TARVO_APP_TEST_GROUP_views_FOLDERS service_client common notes_views system_calendar
                                       crew_views callsheet_output)
set(TARVO_APP_TEST_GROUP_scenes_COST 31)
set(TARVO_APP_TEST_GROUP_scenes_FOLDERS online locations actors characters breakdown
                                        calendar_views import scenes)
set(TARVO_APP_TEST_GROUP_callsheets_COST 21)
set(TARVO_APP_TEST_GROUP_callsheets_FOLDERS reports callsheet_panels callsheet_editor
                                            stripboard_reports production_reports)
set(TARVO_APP_TEST_GROUP_stripboards_COST 31)
set(TARVO_APP_TEST_GROUP_stripboards_FOLDERS shell strip_editor stripboard stripboards
                                             list_editors)
set(TARVO_APP_TEST_GROUP_stripboards_USES production_reports)

# The view folders the tests of the view folder `folder` link, in `result`: those of its group.
function(tarvo_app_test_group_folders folder result)
    set(${result} "" PARENT_SCOPE)
    foreach(group ${TARVO_APP_TEST_GROUPS})
        if(folder IN_LIST TARVO_APP_TEST_GROUP_${group}_FOLDERS)
            set(${result} ${TARVO_APP_TEST_GROUP_${group}_FOLDERS}
                          ${TARVO_APP_TEST_GROUP_${group}_USES} PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()
