# Shared build helpers for every target of the project.

# Warning policy for project code: -Wall -Wextra, errors unless disabled.
# Deprecation warnings stay warnings (some Qt 5.15-deprecated APIs are used on purpose).
function(halvdesk_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(HALVDESK_WERROR)
        target_compile_options(${target} PRIVATE -Werror -Wno-error=deprecated-declarations)
    endif()
endfunction()

# Both builds compile the application, its library and its service: batches of their sources compile as
# one unit (a unity build), each inline function of Qt's and ours generated once a batch instead of once a
# source, in about a third of the time. HALVDESK_UNITY_BUILD=OFF compiles source by source.
option(HALVDESK_UNITY_BUILD "Compile the application's libraries in batches of sources" ON)
set(HALVDESK_UNITY_BATCH 8 CACHE STRING "Sources a unity batch takes")
function(halvdesk_unity_build target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${HALVDESK_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE ${HALVDESK_UNITY_BATCH})
endfunction()

# halvdesk_compile_alone(SOURCES...): sources of this folder that stay out of the unity batches, as a
# helper of theirs has the name of another source's helper (two anonymous namespaces meet in a batch).
function(halvdesk_compile_alone)
    foreach(source ${ARGN})
        set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
endfunction()

# Adds every subdirectory of DIR that has a CMakeLists.txt, in name order, so that
# subsystems land without touching a shared list.
function(halvdesk_add_subdirectories dir)
    # Folders without a CMakeLists.txt (support code, fixtures) are skipped.
    file(GLOB children RELATIVE ${dir} ${dir}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
            add_subdirectory(${dir}/${child})
        endif()
    endforeach()
endfunction()

# halvdesk_static_library(NAME GLOBS... [LIBS ...]): a static library made of all
# sources matching the globs (relative to the calling folder).
function(halvdesk_static_library name)
    cmake_parse_arguments(ARG "" "" "GLOBS;LIBS;INCLUDES" ${ARGN})
    set(sources)
    foreach(g ${ARG_GLOBS})
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${g})
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    halvdesk_warnings(${name})
    halvdesk_unity_build(${name})
endfunction()

# A ThreadSanitizer build (scripts/build --tsan) preloads Qt's lock annotations
# (tests/tsan) into every test, so that TSan sees what Qt's locks order.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
    set(HALVDESK_TSAN ON)
endif()

# Registers a static library of the application so that halvdesk and the tests
# that want the whole application link it.
function(halvdesk_register_app_library name)
    set_property(GLOBAL APPEND PROPERTY HALVDESK_APP_LIBRARIES ${name})
endfunction()

# In the sanitized builds a test program's own code (and the fake managers it shares) compiles
# unoptimised, in about two thirds of the time: the sanitizers check it all the same, and the
# application and the emulators it runs keep their -O1.
function(halvdesk_test_code target)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# TARGET takes the precompiled Qt headers of the tests' support library (tests/CMakeLists.txt), which
# it compiles as. Its moc file, mostly empty (a test includes its own moc output), goes without:
# loading the headers would cost it more than it parses.
function(halvdesk_reuse_test_headers target)
    target_precompile_headers(${target} REUSE_FROM hd_test_app_support)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# A test's own moc output (the "tst_NAME.moc" its source includes), made without AUTOMOC. moc reads the
# headers a source includes for the metatypes they declare; reading Qt's, which declare none a test's own
# signals carry, cost every test a second or two of its build, so it reads the project's folders only.
# A target with nothing else to moc goes without AUTOMOC altogether.
function(halvdesk_moc_test_source target source)
    get_filename_component(path ${source} ABSOLUTE)
    get_filename_component(base ${source} NAME_WE)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(output ${dir}/${base}.moc)
    set(project_dirs "^(${HALVDESK_SOURCE_DIR_PATTERN}|${HALVDESK_BINARY_DIR_PATTERN})/")
    # Not the folder of its own output, which the source includes at its end.
    set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,INCLUDE,${project_dirs}>")
    set(includes "$<FILTER:${includes},EXCLUDE,/${target}_moc$>")
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    add_custom_command(OUTPUT ${output}
        COMMAND Qt5::moc --include ${HALVDESK_MOC_PREDEFS}
            "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
            "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
            --output-dep-file --dep-file-path ${output}.d -o ${output} ${path}
        DEPENDS ${path} Qt5::moc
        DEPFILE ${output}.d
        COMMENT "moc of ${target}'s ${base}.cpp"
        COMMAND_EXPAND_LISTS VERBATIM)
    set_source_files_properties(${path} PROPERTIES SKIP_AUTOMOC ON)
    target_sources(${target} PRIVATE ${output})
    target_include_directories(${target} BEFORE PRIVATE ${dir})
endfunction()

# Whether any of SOURCES (other than a test's own), or a header beside one of them, declares a class that
# moc makes code for.
function(halvdesk_any_moc_input result)
    set(found OFF)
    foreach(source ${ARGN})
        get_filename_component(path ${source} ABSOLUTE)
        get_filename_component(stem ${path} NAME_WE)
        get_filename_component(folder ${path} DIRECTORY)
        foreach(file ${path} ${folder}/${stem}.h)
            if(EXISTS ${file})
                file(STRINGS ${file} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
                if(declared)
                    set(found ON)
                endif()
            endif()
        endforeach()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# halvdesk_add_test(NAME SOURCES ... [LIBS ...] [TIMEOUT s] [LABELS ...])
# A Qt Test executable registered with CTest. Every test runs offscreen with its
# own HOME and XDG folders (the test main also makes a fresh temporary home).
function(halvdesk_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE hd_test_support Qt5::Test ${ARG_LIBS})
    set(others ${ARG_SOURCES})
    list(REMOVE_ITEM others ${name}.cpp)
    if(NOT others STREQUAL ARG_SOURCES)
        halvdesk_moc_test_source(${name} ${name}.cpp)
        halvdesk_any_moc_input(automoc ${others})
        set_target_properties(${name} PROPERTIES AUTOMOC ${automoc})
    endif()
    halvdesk_warnings(${name})
    halvdesk_test_code(${name})
    # A test over the whole application compiles as its support library does, so it takes that
    # library's precompiled Qt headers rather than parsing them again for each of its sources.
    if(hd_test_app_support IN_LIST ARG_LIBS OR hd_journey_support IN_LIST ARG_LIBS)
        halvdesk_reuse_test_headers(${name})
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    foreach(cost IN LISTS HALVDESK_TEST_COSTS)
        if(cost MATCHES "^${name}:([0-9]+)$")
            set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(home ${CMAKE_BINARY_DIR}/test-home/${name})
    file(MAKE_DIRECTORY ${home})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # A time-out only tells a hang, with room over a quiet machine's run. The sanitizers make a test
    # several times slower, and a loaded two-core runner as much again: there it counts five times over,
    # up to half an hour.
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 5")
        if(ARG_TIMEOUT GREATER 1800)
            set(ARG_TIMEOUT 1800)
        endif()
    endif()
    # A program whose every case skipped (initTestCase and cleanupTestCase always count as
    # passed) is reported as skipped, not as passed.
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}"
        SKIP_REGULAR_EXPRESSION "Totals: [0-2] passed, 0 failed, [1-9][0-9]* skipped"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;HALVDESK_BUILD_DIR=${CMAKE_BINARY_DIR};HALVDESK_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    # Qt Test's own watchdog (five minutes a function) would end a slow machine's run before the
    # test's time-out, which alone tells a hang.
    math(EXPR function_timeout_ms "${ARG_TIMEOUT} * 1000")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}")
    if(HALVDESK_TSAN)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=${CMAKE_BINARY_DIR}/lib/libhd_tsan_qt.so")
    endif()
endfunction()
