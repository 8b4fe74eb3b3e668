# Runs the header check of the build folder BUILD_DIR (the target header_check, see
# cmake/build_options.cmake) with JOBS compiles at once, going on past failures, and names each
# header that does not compile alone: its first error, where in the project it arose, and the name
# it lacks with the header that defines it, when one does.
#
# With QUICK_DIR, a folder configured for the header check alone (TARVO_HEADER_CHECK_ONLY) with a
# compiler that reads a precompiled header faster (clang: GCC instantiates the header's pending
# templates again in every compile), each header is compiled there first; only those it rejects are
# compiled in BUILD_DIR, whose compiler has the last word (clang rejects some libraries' headers,
# qpdf's, that GCC takes).
#
# With HEADERS_FILE, a file naming headers one a line by their path in the repository, only those are
# compiled (scripts/check-alone names the headers a change may have broken); a header no target
# lists is not checked.
#
#   cmake -DBUILD_DIR=build [-DQUICK_DIR=build-headers] [-DJOBS=4] [-DHEADERS_FILE=list]
#         -P cmake/header_check.cmake
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
get_filename_component(BUILD_DIR ${BUILD_DIR} ABSOLUTE)
if(NOT JOBS)
    cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()

# Fails unless `dir` is configured with the header check.
function(_require_header_check dir)
    file(STRINGS ${dir}/CMakeCache.txt enabled REGEX "^TARVO_HEADER_CHECK:BOOL=(ON|TRUE|YES|1)$")
    if(NOT enabled)
        message(FATAL_ERROR "${dir} has no header check: configure it with "
                            "-DTARVO_HEADER_CHECK=ON")
    endif()
endfunction()

# Builds the given targets (object files, or header_check) of `dir` past failures; the build's
# words in `output`, its exit status in `result`.
function(_build_checks dir output result)
    # Past the first failure: Ninja's -k takes a count (0: no limit), Make's none.
    file(STRINGS ${dir}/CMakeCache.txt generator REGEX "^CMAKE_GENERATOR:")
    set(keep_going -k)
    if(generator MATCHES "Ninja")
        set(keep_going -k 0)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir} --target ${ARGN} --parallel ${JOBS}
                            -- ${keep_going}
                    OUTPUT_VARIABLE words ERROR_VARIABLE words RESULT_VARIABLE status)
    set(${output} "${words}" PARENT_SCOPE)
    set(${result} ${status} PARENT_SCOPE)
endfunction()

# The checks to build in `dir`, in `result`: header_check, or the named headers' checks (each the
# first output of the compile reading its source, Ninja's "source^").
function(_check_targets dir result)
    if(NOT DEFINED HEADERS_FILE)
        set(${result} header_check PARENT_SCOPE)
        return()
    endif()
    set(targets "")
    foreach(header ${named_headers})
        list(APPEND targets "${dir}/header_check/${header}.cpp^")
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

_require_header_check(${BUILD_DIR})
if(DEFINED HEADERS_FILE)
    file(STRINGS ${HEADERS_FILE} listed)
    set(named_headers "")
    set(checked "")
    foreach(header ${listed})
        if(EXISTS ${BUILD_DIR}/header_check/${header}.cpp)
            list(APPEND named_headers ${header})
            list(APPEND checked ${BUILD_DIR}/header_check/${header}.cpp)
        endif()
    endforeach()
    if(NOT named_headers)
        message("Header check: no header to compile alone")
        return()
    endif()
else()
    file(GLOB_RECURSE checked ${BUILD_DIR}/header_check/*.h.cpp)
endif()
list(LENGTH checked checked_count)
_check_targets(${BUILD_DIR} check_targets)
if(QUICK_DIR)
    get_filename_component(QUICK_DIR ${QUICK_DIR} ABSOLUTE)
    _require_header_check(${QUICK_DIR})
    _check_targets(${QUICK_DIR} quick_targets)
    _build_checks(${QUICK_DIR} output result ${quick_targets})
    if(result EQUAL 0)
        message("Header check: each of the ${checked_count} headers compiles alone")
        return()
    endif()
    # The checks' objects have the same names in both folders; those the quick folder rejected
    # are compiled again in BUILD_DIR. When anything else failed there (a precompiled header),
    # the checks that stood on it did not run, and BUILD_DIR runs them all.
    set(check_object "CMakeFiles/[A-Za-z0-9_]+_header_check\\.dir/header_check/[^ \n]+\\.h\\.cpp\\.o")
    string(REGEX MATCHALL "FAILED: [^ \n]+" failed "${output}")
    string(REGEX MATCHALL "FAILED: ${check_object}" rejected "${output}")
    list(LENGTH failed failed_count)
    list(LENGTH rejected rejected_count)
    if(rejected AND failed_count EQUAL rejected_count)
        list(TRANSFORM rejected REPLACE "^FAILED: " "")
        message("Header check: ${rejected_count} headers compiled again with the build's compiler")
        set(check_targets ${rejected})
    endif()
endif()
_build_checks(${BUILD_DIR} output result ${check_targets})
if(result EQUAL 0)
    message("Header check: each of the ${checked_count} headers compiles alone")
    return()
endif()

# Paths as the project writes them: a staged include tree (build/<area>/include/<target>/ or
# build/kestrin/core_include/) and the generated records lead to the same relative path.
string(REGEX REPLACE "([.+*?()^$|])" "\\\\\\1" build_pattern "${BUILD_DIR}")
string(REGEX REPLACE "${build_pattern}/[^/\n]+/(include/[^/\n]+|[a-z_]+_include)/" "" output
                     "${output}")
string(REPLACE "${BUILD_DIR}/kestrin/generated/" "" output "${output}")
string(REPLACE "${source_dir}/" "" output "${output}")
# GCC quotes names with typographic quotes under a UTF-8 locale.
string(REPLACE "‘" "'" output "${output}")
string(REPLACE "’" "'" output "${output}")

# The headers a missing name may be looked for in.
file(GLOB_RECURSE project_headers RELATIVE ${source_dir} ${source_dir}/kestrin/*.h
     ${source_dir}/brannock/*.h ${source_dir}/app/*.h ${source_dir}/tarvo-system/*.h
     ${source_dir}/tarvo-system-server/*.h ${source_dir}/blob-client/*.h ${source_dir}/tests/*.h
     ${source_dir}/bench/*.h)
file(GLOB_RECURSE generated_headers RELATIVE ${BUILD_DIR}/kestrin/generated
     ${BUILD_DIR}/kestrin/generated/*.h)

# The headers that define the class, struct, enum or alias `name` (unqualified), in `result`.
function(_defining_headers name result)
    set(definition
        "^[ \t]*(class|struct|union|enum class|enum)[ \t]+${name}([ \t]+final)?[ \t]*([:{].*)?$")
    set(alias "^[ \t]*using[ \t]+${name}[ \t]*=")
    set(found "")
    foreach(header ${project_headers})
        file(STRINGS ${source_dir}/${header} lines REGEX "${definition}|${alias}")
        if(lines)
            list(APPEND found "\"${header}\"")
        endif()
    endforeach()
    foreach(header ${generated_headers})
        file(STRINGS ${BUILD_DIR}/kestrin/generated/${header} lines REGEX "${definition}|${alias}")
        if(lines)
            list(APPEND found "\"${header}\"")
        endif()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Ninja prints each failed compile after a line "FAILED: <object>", and its command line; the
# object names the check's source. The output's own semicolons and brackets, which would split or
# join the list's items, are kept apart.
string(REPLACE ";" "<semicolon>" failures "${output}")
string(REPLACE "[" "<open>" failures "${failures}")
string(REPLACE "]" "<close>" failures "${failures}")
string(REPLACE "FAILED: " ";FAILED: " failures "${failures}")
set(failed_headers "")
set(diagnostics "")
set(report "")
set(other_failures "")
foreach(failure IN LISTS failures)
    set(object "CMakeFiles/([A-Za-z0-9_]+)_header_check\\.dir/header_check/([^ \n]+\\.h)\\.cpp\\.o")
    if(NOT failure MATCHES "^FAILED: ${object}")
        # A compile the checks stand on (a precompiled header, a target whose header they reuse).
        if(failure MATCHES "^FAILED: ")
            string(REGEX REPLACE "\n<open>[0-9]+/[0-9]+<close>[^\n]*" "" failure "${failure}")
            string(APPEND other_failures "${failure}")
        endif()
        continue()
    endif()
    set(target ${CMAKE_MATCH_1})
    set(header ${CMAKE_MATCH_2})
    list(APPEND failed_headers ${header})
    # The compiler's own words, without the command line and the progress lines after them.
    string(REGEX REPLACE "^FAILED: [^\n]*\n[^\n]*\n" "" words "${failure}")
    string(REGEX REPLACE "\n<open>[0-9]+/[0-9]+<close>[^\n]*" "" words "${words}")
    string(REPLACE "<semicolon>" ";" words "${words}")
    string(REPLACE "<open>" "[" words "${words}")
    string(REPLACE "<close>" "]" words "${words}")
    string(APPEND diagnostics "\n${header}:\n${words}")
    string(APPEND report "\n  ${header}, with what ${target} sees:\n")
    # The first error, and where in the project it arose when that is in a library's header.
    string(REGEX MATCH "[^\n]*error: [^\n]*" first_error "${words}")
    string(APPEND report "    ${first_error}\n")
    set(project_path
        "(kestrin|brannock|app|tarvo-system|tarvo-system-server|blob-client|tests|bench)/")
    set(where "")
    if(first_error MATCHES "^(${project_path}[^:]+):")
        set(where ${CMAKE_MATCH_1})
    elseif(words MATCHES "\n((${project_path}[^\n:]+):[0-9]+):[0-9]+:   required from here")
        string(APPEND report "    ${CMAKE_MATCH_1}: required from here\n")
        set(where ${CMAKE_MATCH_2})
    endif()
    if(where AND NOT where STREQUAL header)
        string(APPEND report "    (in ${where}, which it includes)\n")
    endif()
    # The name it uses without the header that declares or defines it.
    set(name "")
    if(words MATCHES "class type '([^']+)' is incomplete")
        set(name "${CMAKE_MATCH_1}")
    elseif(words MATCHES "incomplete type '(class |struct )?([^']+)'")
        set(name "${CMAKE_MATCH_2}")
    elseif(words MATCHES "'([^' ]+)' (in namespace '[^']+' )?does not name a type")
        set(name "${CMAKE_MATCH_1}")
    elseif(words MATCHES "'([^' ]+)' (was not|has not been) declared")
        set(name "${CMAKE_MATCH_1}")
    elseif(words MATCHES "'([^' ]+)' is not a member of '([^']+)'")
        set(name "${CMAKE_MATCH_2}::${CMAKE_MATCH_1}")
    endif()
    if(words MATCHES "fatal error: ([^:\n]+): No such file or directory")
        string(APPEND report "    It includes ${CMAKE_MATCH_1}, which ${target} does not see: no "
                             "such header, or one of a folder that ${target} does not declare it "
                             "uses (in its CMakeLists.txt).\n")
    elseif(name)
        string(REGEX REPLACE "<.*" "" unqualified "${name}")
        string(REGEX REPLACE ".*::" "" unqualified "${unqualified}")
        if(unqualified MATCHES "^Q[A-Z][A-Za-z0-9]*$")
            set(defining "<${unqualified}>")
        else()
            _defining_headers(${unqualified} defining)
        endif()
        if(defining)
            list(JOIN defining " or " defining)
            string(APPEND report "    It uses ${name}: include ${defining}.\n")
        else()
            string(APPEND report "    It uses ${name}: include the header that declares it.\n")
        endif()
    else()
        string(APPEND report "    It uses something that its includers happened to include before "
                             "it: include what it uses.\n")
    endif()
endforeach()

if(NOT failed_headers)
    if(NOT other_failures)
        # Not a compile that failed (the configure step): the end of what the build said.
        string(LENGTH "${output}" length)
        math(EXPR from "${length} - 4000")
        if(from LESS 0)
            set(from 0)
        endif()
        string(SUBSTRING "${output}" ${from} -1 other_failures)
    endif()
    string(REPLACE "<semicolon>" ";" other_failures "${other_failures}")
    string(REPLACE "<open>" "[" other_failures "${other_failures}")
    string(REPLACE "<close>" "]" other_failures "${other_failures}")
    message("${other_failures}")
    message(FATAL_ERROR "The header check did not run: what it stands on did not build (above)")
endif()
list(LENGTH failed_headers failed_count)
message("${diagnostics}")
message("Headers that do not compile alone (${failed_count} of ${checked_count}); each must "
        "include what it uses, as if it were the first include of a source:${report}")
message(FATAL_ERROR "The header check failed")
