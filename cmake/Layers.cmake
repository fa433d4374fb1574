set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# Every target that uses Qt shares one precompiled header, and so must share its flags.
if(NOT RULES_ONLY)
    file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
    add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled PUBLIC fmt::fmt Qt6::Multimedia Qt6::Network Qt6::Quick Qt6::Quick3D Qt6::Svg)
    target_compile_definitions(precompiled PUBLIC QT_NO_KEYWORDS)
    target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(precompiled PRIVATE <engine/Engine.h>
        <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow> <fmt/format.h> <algorithm> <chrono>
        <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges> <span> <string>)
endif()

function(use_qt target)
    target_link_libraries(${target} PUBLIC precompiled)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    # Where <concepts> is the first standard header, moc stumbles over it; its include guard keeps it out.
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)
endfunction()

# add_layer(<name> [USES <layer>] [LINKS <library>...] [RULES <glob>...])
#
# Makes two libraries of the folder. <name>_rules holds the files that RULES matches and never sees Qt.
# <name> holds the rest with the QML, shaders and icons, as the QML module Marrowfield.<Name>.
function(add_layer name)
    cmake_parse_arguments(ARG "" "USES" "LINKS;RULES" ${ARGN})
    set(here ${CMAKE_CURRENT_SOURCE_DIR})

    set(rules "")
    if(ARG_RULES)
        file(GLOB_RECURSE rules CONFIGURE_DEPENDS RELATIVE ${here} ${ARG_RULES})
    endif()
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${name}_rules STATIC ${rules} ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name}_rules PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_rules PUBLIC ${ARG_LINKS})
    if(ARG_USES)
        target_link_libraries(${name}_rules PUBLIC ${ARG_USES}_rules)
    endif()
    if(RULES_ONLY)
        return()
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${here} *.h *.cpp)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${here} *.qml)
    file(GLOB_RECURSE shaders CONFIGURE_DEPENDS RELATIVE ${here} *.vert *.frag)
    file(GLOB_RECURSE icons CONFIGURE_DEPENDS RELATIVE ${here} *.svg)
    list(REMOVE_ITEM sources ${rules} main.cpp)

    module_uri(${name} uri)
    set(lower_module "")
    if(ARG_USES)
        module_uri(${ARG_USES} lower_module)
    endif()

    qt_add_library(${name} STATIC)
    use_qt(${name})
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT
        DEPENDENCIES QtQuick ${lower_module} SOURCES ${sources} QML_FILES ${views} RESOURCES ${shaders})
    # The views are compiled as they are built rather than at every start, into the same byte code that the
    # game would make of them itself.
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${name} PUBLIC ${name}_rules ${ARG_USES})

    # By itself, moc would not notice a new header until an old one changes.
    if(NOT "${sources}" STREQUAL "${${name}_known_sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        set(${name}_known_sources "${sources}" CACHE INTERNAL "")
    endif()

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/?[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND ${here}/)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    # An icon is found by its name alone, whichever feature's folder it lies in.
    foreach(icon ${icons})
        cmake_path(GET icon FILENAME alias)
        set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    if(icons)
        qt_add_resources(${name} ${name}_icons PREFIX /icons FILES ${icons})
    endif()
endfunction()

function(module_uri layer result)
    string(SUBSTRING ${layer} 0 1 first)
    string(SUBSTRING ${layer} 1 -1 rest)
    string(TOUPPER ${first} first)
    set(${result} Marrowfield.${first}${rest} PARENT_SCOPE)
endfunction()
