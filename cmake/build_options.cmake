# Build options shared by every target: warnings as errors (the test run turns it on), sanitizers
# over the data layer and the code reading outside input (the test run turns them on), ccache when
# the machine has it, lld to link, line tables only in place of full debug information (the test
# run turns it on), and precompiled headers for the standard library, Qt and GoogleTest (in the
# batched build). Included before the subdirectories; the headers are applied by
# tarvo_finish_targets() once every target exists, so new targets need no entry here.

option(TARVO_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
option(TARVO_SANITIZERS
       "Compile the data layer, the parsers, the service and their tests with ASan and UBSan" OFF)
option(TARVO_USE_CCACHE "Compile through ccache when it is installed" ON)
option(TARVO_USE_LLD "Link with lld when it is installed" ON)
option(TARVO_LINE_TABLES_ONLY "Debug information of file and line only (-g1), not of variables" OFF)
option(TARVO_UNITY_BUILD "Compile the sources of a target in batches (the test run turns it on)" OFF)
# The compile database (compile_commands.json) that clangd and clang-tidy read names the headers
# GCC precompiled, which clang cannot read: a plain build, as an IDE configures it, leaves them off.
if(TARVO_UNITY_BUILD)
    set(TARVO_PRECOMPILED_HEADERS_DEFAULT ON)
else()
    set(TARVO_PRECOMPILED_HEADERS_DEFAULT OFF)
endif()
option(TARVO_PRECOMPILED_HEADERS
       "Precompile the headers most files include (default: with TARVO_UNITY_BUILD)"
       ${TARVO_PRECOMPILED_HEADERS_DEFAULT})
option(TARVO_HEADER_CHECK "Add header_check, compiling each header alone (the test run turns it on)"
       OFF)
option(TARVO_HEADER_CHECK_ONLY
       "Configure for the header check alone (a folder of its own compiler): no moc, no code" OFF)
set(TARVO_TEST_SHARDS 0 CACHE STRING
    "Run each test executable as this many processes sharing its tests (0: each test on its own)")
set(TARVO_APP_FOLDERS "" CACHE STRING "The view folders of app/ a working build compiles (all when empty)")
set(TARVO_APP_BASE_FOLDERS service_client shell common online system_calendar)

if(TARVO_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
    # GCC 12 reports these on correct std::string code at -O2 depending on what got inlined (a
    # precompiled header is enough to tip it); they are still printed.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        add_compile_options(-Wno-error=array-bounds -Wno-error=stringop-overflow
                            -Wno-error=restrict)
    endif()
endif()

# A batch of sources reads the headers they share once: a cold build takes a fraction of the
# time, while an edit recompiles its whole batch, so working builds leave it off. Most of a
# source's compile is the headers and templates it shares with its batch-mates: against batches
# of 16, batches of 32 took a third off the compiles of the libraries and a sixth off those of
# the test executables (the test run's build).
if(TARVO_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 32)
    # A batch includes each source, so GCC takes a source's anonymous namespace for a header's.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-subobject-linkage)
    endif()
endif()

# The test executables whose code the sanitizers check (label "sanitized"): the data layer's, and
# those of the code that reads outside input (the script parsers, zip extraction and import, the
# service, the blob client).
set(TARVO_SANITIZED_TESTS kestrin_core_tests kestrin_tests brannock_tests brannock_import_tests
                          tarvo_system_tests blob_client_tests)
# With TARVO_SANITIZERS, the targets of these folders, the executables above and their test helpers
# are compiled checked; the application's views are not (they run over the checked data layer, in
# the same build). Every program links the sanitizers' run-time.
set(TARVO_SANITIZED_FOLDERS kestrin brannock tarvo-system tarvo-system-server blob-client)
set(TARVO_SANITIZED_TEST_HELPERS test_support_core test_support)

if(TARVO_SANITIZERS)
    # Undefined behaviour stops the test like a memory error does, instead of printing and going on.
    # The null and alignment checks are left out: they took a third of each checked compile, a null
    # pointer's use stops the test in AddressSanitizer all the same, and the processors this runs on
    # read unaligned data. The dynamic type check of each member call and downcast (vptr) stays: a
    # downcast to the wrong record type is caught by nothing else. Line tables (-g1) are all the
    # reports' stacks need.
    set(TARVO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=alignment,null
                              -fno-omit-frame-pointer -fno-sanitize-recover=all -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TARVO_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TARVO_CCACHE_PROGRAM ccache)
    find_program(TARVO_ENV_PROGRAM env)
    if(TARVO_CCACHE_PROGRAM AND TARVO_ENV_PROGRAM)
        # ccache cannot see macros or __DATE__ behind a precompiled header; this sloppiness is
        # what it asks for before it caches such compiles at all. Without the build folder in the
        # key, work trees of one machine share their compiles (with ccache's base_dir above them;
        # a shared object's debug information then names the folder that compiled it first).
        set(CMAKE_CXX_COMPILER_LAUNCHER ${TARVO_ENV_PROGRAM}
                                        CCACHE_SLOPPINESS=pch_defines,time_macros
                                        CCACHE_NOHASHDIR=1 ${TARVO_CCACHE_PROGRAM})
    endif()
endif()

# lld links the large executables (the application's tests link every object of the application)
# several times faster than the default linker.
if(TARVO_USE_LLD)
    find_program(TARVO_LLD_PROGRAM ld.lld)
    if(TARVO_LLD_PROGRAM)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Optimised builds keep each function and datum in a section of its own, so that a program's link
# can leave out what it never reaches (tarvo-system-server: the data layer's drawing code, and with
# it Qt Gui).
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-ffunction-sections>
                    $<$<NOT:$<CONFIG:Debug>>:-fdata-sections>)

# Stack traces need only file and line; full debug information costs a quarter of each compile.
# The last -g of a compile line counts, and these options follow the build type's flags.
if(TARVO_LINE_TABLES_ONLY)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endif()

# A target gets only the headers of what it links. The project's own headers stay out: the record
# classes are small, and a forced include would let a file use one it never includes.
set(TARVO_PCH_STANDARD <algorithm> <functional> <memory> <optional> <span> <string> <vector>)
set(TARVO_PCH_QT_CORE <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QObject>
                      <QString> <QStringList> <QVariant>)
set(TARVO_PCH_QT_GUI <QColor> <QImage>)
set(TARVO_PCH_QT_WIDGETS <QApplication> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit> <QPointer>
                         <QPushButton> <QTimer> <QVBoxLayout> <QWidget>)
set(TARVO_PCH_GTEST <gtest/gtest.h>)
# Pairs of a library and the list of headers that linking it adds.
set(TARVO_PCH_BY_LIBRARY Qt6::Core TARVO_PCH_QT_CORE Qt6::Gui TARVO_PCH_QT_GUI
                         Qt6::Widgets TARVO_PCH_QT_WIDGETS GTest::gtest TARVO_PCH_GTEST)

# Below this many compiles (over all the targets sharing one) a header costs more to precompile
# than it saves.
set(TARVO_PCH_MIN_COMPILES 3)

# What, besides the libraries' usage requirements, makes up a target's compile line.
set(TARVO_COMPILE_PROPERTIES LINK_LIBRARIES COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)

# `target` takes the given properties of `model`, the ones it had giving way.
function(_tarvo_compile_like target model)
    foreach(property ${ARGN})
        get_target_property(value ${model} ${property})
        set_property(TARGET ${target} PROPERTY ${property} "")
        if(value)
            set_property(TARGET ${target} PROPERTY ${property} ${value})
        endif()
    endforeach()
endfunction()

# Every target a target's compile sees headers of: its own links, then what those pass on.
function(_tarvo_linked_targets target result)
    set(found "")
    get_target_property(pending ${target} LINK_LIBRARIES)
    if(NOT pending)
        set(pending "")
    endif()
    while(pending)
        list(POP_FRONT pending item)
        # Link-only entries carry no headers; other generator expressions are left out as unknown.
        if(NOT TARGET "${item}")
            continue()
        endif()
        get_target_property(aliased ${item} ALIASED_TARGET)
        if(aliased)
            set(item ${aliased})
        endif()
        if(item IN_LIST found)
            continue()
        endif()
        list(APPEND found ${item})
        get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
        if(next)
            list(APPEND pending ${next})
        endif()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(_tarvo_targets_in directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        _tarvo_targets_in(${subdirectory} nested)
        list(APPEND targets ${nested})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

function(_tarvo_pch_headers target result)
    _tarvo_linked_targets(${target} linked)
    set(headers ${TARVO_PCH_STANDARD})
    set(pairs ${TARVO_PCH_BY_LIBRARY})
    while(pairs)
        list(POP_FRONT pairs library variable)
        if(library IN_LIST linked)
            list(APPEND headers ${${variable}})
        endif()
    endwhile()
    set(${result} ${headers} PARENT_SCOPE)
endfunction()

# Targets that compile with the same headers and flags (the test executables of one layer) share
# one precompiled header. It is built by a small object library of its own, so that no target
# waits for another to build.
function(_tarvo_precompile_headers targets)
    set(keys "")
    foreach(target ${targets})
        # A target that chose its own precompiled header, or none, or another target's, keeps
        # its choice.
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
        get_target_property(like ${target} TARVO_PRECOMPILED_LIKE)
        if(own OR reused OR disabled OR like)
            continue()
        endif()
        _tarvo_pch_headers(${target} headers)
        set(line "${headers}")
        # Targets of one TARVO_PCH_GROUP differ only in the include trees of their own headers,
        # which the precompiled ones do not use: their flags decide.
        get_target_property(group ${target} TARVO_PCH_GROUP)
        set(properties ${TARVO_COMPILE_PROPERTIES})
        if(group)
            string(APPEND line "|${group}")
            list(REMOVE_ITEM properties LINK_LIBRARIES INCLUDE_DIRECTORIES)
        endif()
        foreach(property ${properties})
            get_target_property(value ${target} ${property})
            string(APPEND line "|${value}")
        endforeach()
        string(MD5 key "${line}")
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(LENGTH sources source_count)
        # A batched target compiles its sources a batch at a time, and its moc file.
        if(TARVO_UNITY_BUILD)
            get_target_property(batched ${target} UNITY_BUILD)
            if(batched)
                get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
                math(EXPR source_count "(${source_count} + ${batch} - 1) / ${batch} + 1")
            endif()
        endif()
        if(NOT key IN_LIST keys)
            list(APPEND keys ${key})
            set(headers_${key} ${headers})
            set(sources_${key} 0)
        endif()
        list(APPEND members_${key} ${target})
        math(EXPR sources_${key} "${sources_${key}} + ${source_count}")
    endforeach()
    foreach(key ${keys})
        if(sources_${key} LESS TARVO_PCH_MIN_COMPILES)
            continue()
        endif()
        list(LENGTH members_${key} member_count)
        if(member_count EQUAL 1)
            target_precompile_headers(${members_${key}} PRIVATE ${headers_${key}})
            continue()
        endif()
        list(GET members_${key} 0 model)
        set(shared ${model}_pch)
        set(source ${CMAKE_BINARY_DIR}/precompiled_headers/${shared}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "// Only precompiles the headers of ${model}.\n")
        add_library(${shared} OBJECT EXCLUDE_FROM_ALL ${source})
        set_target_properties(${shared} PROPERTIES AUTOMOC OFF)
        _tarvo_compile_like(${shared} ${model} ${TARVO_COMPILE_PROPERTIES})
        target_precompile_headers(${shared} PRIVATE ${headers_${key}})
        foreach(member ${members_${key}})
            target_precompile_headers(${member} REUSE_FROM ${shared})
        endforeach()
    endforeach()
endfunction()

# A target whose TARVO_PRECOMPILED_LIKE names another (a layering probe, one small compile with
# that target's view) reads the precompiled header the other's build made, with its flags, which a
# precompiled header must be read with; without one it compiles as it is.
function(_tarvo_precompile_like targets)
    foreach(target ${targets})
        get_target_property(model ${target} TARVO_PRECOMPILED_LIKE)
        if(NOT model)
            continue()
        endif()
        get_target_property(reused ${model} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(own_headers ${model} PRECOMPILE_HEADERS)
        get_target_property(type ${model} TYPE)
        if(NOT reused AND own_headers AND NOT type STREQUAL "EXECUTABLE")
            set(reused ${model})
        endif()
        if(reused)
            _tarvo_compile_like(${target} ${model} COMPILE_OPTIONS COMPILE_DEFINITIONS)
            target_precompile_headers(${target} REUSE_FROM ${reused})
        endif()
    endforeach()
endfunction()

# The header check: every header of the repository that a compiled target lists among its sources
# is compiled alone, as the only include of a generated source, with that target's flags, its view
# of the include trees and its precompiled header (the standard library's and Qt's, never the
# project's own). A header that leans on what its includers happened to include before it fails
# here, where a batched build would hide it. Each target gets <target>_header_check outside the
# default build; header_check builds them all. The compiles are syntax only
# (cmake/compile_syntax_only): no code is generated. cmake/header_check.cmake runs it and names each
# header that failed with what it lacks.
function(_tarvo_header_check targets)
    add_custom_target(header_check)
    set(launcher ${CMAKE_SOURCE_DIR}/cmake/compile_syntax_only)
    # A header listed by several targets is compiled with the first one's view.
    set(seen "")
    foreach(target ${targets})
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(checks "")
        foreach(header ${sources})
            if(NOT header MATCHES "\\.h$")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${source_dir} NORMALIZE)
            # The repository's own headers only; generated ones come from the generator's template.
            cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${header} NORMALIZE own)
            cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${header} NORMALIZE generated)
            if(NOT own OR generated OR header IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${header})
            file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
            set(check ${CMAKE_BINARY_DIR}/header_check/${relative}.cpp)
            set(content "// ${relative}, compiled alone: it must include what it uses.\n")
            file(CONFIGURE OUTPUT ${check} CONTENT "${content}#include \"${header}\"\n")
            list(APPEND checks ${check})
        endforeach()
        if(NOT checks)
            continue()
        endif()
        set(check_target ${target}_header_check)
        add_library(${check_target} OBJECT EXCLUDE_FROM_ALL ${checks})
        set_target_properties(${check_target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                                                         UNITY_BUILD OFF
                                                         CXX_COMPILER_LAUNCHER ${launcher})
        _tarvo_compile_like(${check_target} ${target} ${TARVO_COMPILE_PROPERTIES}
                            TARVO_STAGED_INCLUDES)
        # The target's precompiled header, or one like it of the check's own when the target
        # compiles too few batches to have one (a working build's target has it) and the check
        # has headers enough to repay it: a header compiles in a third of the time over one.
        # An executable's own is not taken: reusing it would make the check wait for the
        # executable's whole build.
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(own_headers ${target} PRECOMPILE_HEADERS)
        get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
        get_target_property(type ${target} TYPE)
        list(LENGTH checks check_count)
        if(reused)
            target_precompile_headers(${check_target} REUSE_FROM ${reused})
        elseif(own_headers AND NOT type STREQUAL "EXECUTABLE")
            target_precompile_headers(${check_target} REUSE_FROM ${target})
        elseif(TARVO_PRECOMPILED_HEADERS AND NOT disabled
               AND NOT check_count LESS 8)
            _tarvo_pch_headers(${target} headers)
            target_precompile_headers(${check_target} PRIVATE ${headers})
        endif()
        add_dependencies(header_check ${check_target})
    endforeach()
    # The sources of headers gone since an earlier configure go too.
    file(GLOB_RECURSE stale ${CMAKE_BINARY_DIR}/header_check/*.h.cpp)
    foreach(header ${seen})
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
        list(REMOVE_ITEM stale ${CMAKE_BINARY_DIR}/header_check/${relative}.cpp)
    endforeach()
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()

# Whether `target` is compiled checked (TARVO_SANITIZERS): it is defined in one of
# TARVO_SANITIZED_FOLDERS, or is a sanitized test executable or one of their helpers.
function(_tarvo_sanitized target result)
    set(${result} FALSE PARENT_SCOPE)
    if(target IN_LIST TARVO_SANITIZED_TESTS OR target IN_LIST TARVO_SANITIZED_TEST_HELPERS)
        set(${result} TRUE PARENT_SCOPE)
        return()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(folder ${TARVO_SANITIZED_FOLDERS})
        set(prefix ${CMAKE_SOURCE_DIR}/${folder})
        cmake_path(IS_PREFIX prefix ${source_dir} NORMALIZE inside)
        if(inside)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# Called once every target exists: gives the checked targets their sanitizer flags
# (TARVO_SANITIZERS), the compiled targets their precompiled headers, and adds header_check
# (TARVO_HEADER_CHECK).
function(tarvo_finish_targets)
    _tarvo_targets_in(${CMAKE_SOURCE_DIR} all_targets)
    set(compiled "")
    foreach(target ${all_targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|(STATIC|SHARED|MODULE|OBJECT)_LIBRARY)$")
            continue()
        endif()
        list(APPEND compiled ${target})
        if(TARVO_SANITIZERS)
            _tarvo_sanitized(${target} sanitized)
            if(sanitized)
                target_compile_options(${target} PRIVATE ${TARVO_SANITIZER_FLAGS})
            endif()
        endif()
    endforeach()
    if(TARVO_PRECOMPILED_HEADERS)
        _tarvo_precompile_headers("${compiled}")
        _tarvo_precompile_like("${compiled}")
    endif()
    if(TARVO_HEADER_CHECK)
        _tarvo_header_check("${compiled}")
    endif()
endfunction()
