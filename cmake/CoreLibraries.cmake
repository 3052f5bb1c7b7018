# Logic libraries link Qt Core and nothing of Qt's graphical modules, so that
# every rule of the tests can be built, run and tested without a screen.
#
# vell_core_library(<target>) marks a target as such a library;
# vell_check_core_libraries() then fails the configuration when one of them,
# directly or through another library of the project, links any Qt module
# but Core (Gui, Widgets, PrintSupport, Svg, ...), naming every such target.

function(vell_core_library target)
    set_property(GLOBAL APPEND PROPERTY VELL_CORE_LIBRARIES ${target})
endfunction()

# vell_core_test(<target>) marks a test of logic libraries: besides Core it
# may link Qt Test and Qt Sql, which are built on Core alone, and nothing
# graphical, so that it runs without widgets or a screen.
function(vell_core_test target)
    set_property(GLOBAL APPEND PROPERTY VELL_CORE_TESTS ${target})
endfunction()

# The Qt modules the target reaches, through libraries of this project, as
# "module (via a -> b)" entries in the variable out.
function(_vell_qt_modules_of target path out)
    set(found)
    get_target_property(direct ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS direct interface)
        if(NOT item OR item MATCHES "-NOTFOUND$")
            continue()
        endif()
        if(item MATCHES "^Qt6?::(.+)$")
            list(APPEND found "${CMAKE_MATCH_1} (via ${path})")
        elseif(TARGET ${item})
            if(NOT item IN_LIST ARGN)
                _vell_qt_modules_of(${item} "${path} -> ${item}" nested ${ARGN} ${target})
                list(APPEND found ${nested})
            endif()
        elseif(item MATCHES "Gui|Widgets|PrintSupport|Svg|OpenGL|Quick")
            # A library given by file name or inside a generator expression.
            list(APPEND found "${item} (via ${path})")
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Fails the configuration (and generates nothing) when one of the targets
# reaches a Qt module whose name the pattern does not match; the message says
# the rule it broke. Every such target is named, not only the first.
function(_vell_check_qt_modules targets allowed rule)
    foreach(target IN LISTS targets)
        _vell_qt_modules_of(${target} ${target} modules)
        foreach(module IN LISTS modules)
            if(NOT module MATCHES "^(${allowed}) ")
                message(SEND_ERROR "${target} ${rule}, but it links Qt ${module}.")
                break()
            endif()
        endforeach()
    endforeach()
endfunction()

function(vell_check_core_libraries)
    # Platform carries only the compiler settings Qt wants.
    get_property(libraries GLOBAL PROPERTY VELL_CORE_LIBRARIES)
    _vell_check_qt_modules("${libraries}" "Core|Platform" "is a logic library and must link only Qt Core")
    get_property(tests GLOBAL PROPERTY VELL_CORE_TESTS)
    _vell_check_qt_modules("${tests}" "Core|Platform|Test|Sql"
        "tests logic and must link no graphical Qt module")
endfunction()
