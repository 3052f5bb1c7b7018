# What keeps a build of the suite and its tests short: ccache, shared
# libraries in test builds, and Qt's headers compiled once per build tree.
#
# Included before the first target: sets the compiler launcher and the kind
# of library. vell_finish_fast_builds(), called at the end of the top
# CMakeLists.txt, gives every target of the project the precompiled Qt
# headers that fit it; nothing needs to be added to a new target for that.

# ccache, when installed, unless a launcher was chosen. With precompiled
# headers it can only tell a change by the headers' time stamps and cannot
# see __TIME__: it caches such compilations only with this sloppiness, kept
# beside the user's own.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(VELL_CCACHE ccache)
    if(VELL_CCACHE)
        execute_process(COMMAND ${VELL_CCACHE} --get-config sloppiness
            OUTPUT_VARIABLE sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        string(REGEX REPLACE "[ ,]+" ";" sloppiness "${sloppiness}")
        list(APPEND sloppiness pch_defines time_macros)
        list(REMOVE_DUPLICATES sloppiness)
        list(JOIN sloppiness "," sloppiness)
        set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${sloppiness} ${VELL_CCACHE})
    endif()
endif()

# With VELL_SHARED_LIBS, the product's libraries are shared: a test links
# against them in a second instead of copying in every object of the product,
# and a change to one source relinks one library, not every test (a test
# relinks only when its own objects change). Not for a Release build: the
# program that is installed and packaged links them in. Nor for the
# ThreadSanitizer build, whose few programs were shown to be checked as one
# module each (ignore_noninstrumented_modules goes by module).
option(VELL_SHARED_LIBS "Build the product's libraries as shared libraries (for test builds)" OFF)
set(BUILD_SHARED_LIBS ${VELL_SHARED_LIBS})
if(VELL_SHARED_LIBS)
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()

option(VELL_PRECOMPILE_HEADERS "Compile the common Qt headers once per build tree" OFF)

# The headers compiled once: what most of the product's sources include. No
# header of Qt Test: its macros hold each test's own folder, and a
# precompiled header is only used where every macro it saw is the same.
# Loading a precompiled header costs a few seconds of each compilation, more
# the larger it is: it holds what nearly every source needs, not all it might.
set(VELL_PCH_CORE
    <QByteArray> <QCoreApplication> <QHash> <QList> <QObject> <QPointer> <QString> <QStringList> <QVariant>)
set(VELL_PCH_WIDGETS
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QList> <QLocale> <QObject> <QPointer> <QRegularExpression> <QSet>
    <QStandardPaths> <QString> <QStringList> <QTemporaryDir> <QTimer> <QVariant> <functional> <memory>
    <QColor> <QFont> <QFontMetrics> <QGuiApplication> <QIcon> <QKeyEvent> <QMouseEvent> <QPainter>
    <QScreen> <QTextBlock> <QTextCursor> <QTextDocument>
    <QAbstractButton> <QAction> <QApplication> <QCheckBox> <QDialog> <QFrame> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QLabel> <QLineEdit> <QMainWindow> <QMdiArea> <QMdiSubWindow> <QMessageBox>
    <QPushButton> <QRadioButton> <QScrollArea> <QScrollBar> <QShortcut> <QTableView> <QTextEdit>
    <QVBoxLayout> <QWidget>)

# All build targets of the directory and the directories below it.
function(_vell_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _vell_targets_below(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A library that is not shared, linked into a shared one, would be copied into
# each shared library that links it, its globals twice in one program.
function(_vell_check_shared_links targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "SHARED_LIBRARY")
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(TARGET ${link})
                get_target_property(link_type ${link} TYPE)
                get_target_property(imported ${link} IMPORTED)
                if(link_type STREQUAL "STATIC_LIBRARY" AND NOT imported)
                    message(SEND_ERROR "${target} is shared and links the static library ${link}: declare the "
                        "product's libraries without STATIC, so that they follow VELL_SHARED_LIBS.")
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()

# One precompiled header per kind of target, made by a small target that
# links only what every user of it links, so that each user's definitions
# include the maker's: Qt Core for the logic libraries and their tests, Qt
# Widgets for the rest. A target that sets DISABLE_PRECOMPILE_HEADERS, or
# precompiles headers of its own, is left alone; so are targets that reach a
# graphical module but not Widgets.
function(_vell_precompile targets)
    file(WRITE ${PROJECT_BINARY_DIR}/pch/empty.cpp "")
    foreach(kind core widgets)
        add_library(vell_pch_${kind} OBJECT ${PROJECT_BINARY_DIR}/pch/empty.cpp)
        set_target_properties(vell_pch_${kind} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    endforeach()
    target_link_libraries(vell_pch_core PRIVATE Qt6::Core)
    target_precompile_headers(vell_pch_core PRIVATE ${VELL_PCH_CORE})
    target_link_libraries(vell_pch_widgets PRIVATE Qt6::Widgets)
    target_precompile_headers(vell_pch_widgets PRIVATE ${VELL_PCH_WIDGETS})

    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY)$")
            continue()
        endif()
        get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(disabled OR own OR reused)
            continue()
        endif()
        _vell_qt_modules_of(${target} ${target} modules)
        set(kind)
        foreach(module IN LISTS modules)
            if(module MATCHES "^Widgets ")
                set(kind widgets)
                break()
            elseif(module MATCHES "Gui|PrintSupport|Svg|OpenGL|Quick")
                set(kind none)
            elseif(module MATCHES "^Core " AND NOT kind)
                set(kind core)
            endif()
        endforeach()
        if(kind STREQUAL "core" OR kind STREQUAL "widgets")
            target_precompile_headers(${target} REUSE_FROM vell_pch_${kind})
            # The moc output of most targets is empty (a test includes its
            # own), and would cost the header's loading alone.
            get_target_property(automoc ${target} AUTOMOC)
            if(automoc)
                get_target_property(autogen ${target} AUTOGEN_BUILD_DIR)
                if(NOT autogen)
                    get_target_property(binary_dir ${target} BINARY_DIR)
                    set(autogen ${binary_dir}/${target}_autogen)
                endif()
                set_source_files_properties(${autogen}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endif()
    endforeach()
endfunction()

function(vell_finish_fast_builds)
    _vell_targets_below(${PROJECT_SOURCE_DIR} targets)
    if(VELL_SHARED_LIBS)
        _vell_check_shared_links("${targets}")
    endif()
    if(VELL_PRECOMPILE_HEADERS)
        _vell_precompile("${targets}")
    endif()
endfunction()
