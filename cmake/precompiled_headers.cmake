# Precompiled headers: the standard library's, Qt's and GoogleTest's most used
# headers are parsed once for each library and test suite rather than once for
# each of their files, which is about half of a file's compile time. A file
# still includes what it uses; a build with -DVELMORA_PCH=OFF shows one that
# does not (the fuzzers' build has none).
option(VELMORA_PCH "Precompile the most used headers" ON)

set(velmora_std_headers <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
  <string> <vector>)
set(velmora_gui_headers ${velmora_std_headers} <QFont> <QImage> <QLocale> <QPageLayout> <QPainter>
  <QString> <QStringList>)
set(velmora_widgets_headers ${velmora_gui_headers} <QApplication> <QCheckBox> <QComboBox>
  <QKeyEvent> <QLabel> <QLineEdit> <QPushButton> <QSpinBox> <QWidget>)

# velmora_precompile(SET [TESTS] TARGET...): the headers of SET (std, gui or
# widgets), and GoogleTest's with TESTS, for each TARGET that exists.
function(velmora_precompile set)
  if(NOT VELMORA_PCH)
    return()
  endif()
  set(headers ${velmora_${set}_headers})
  set(targets ${ARGN})
  if("${ARGV1}" STREQUAL "TESTS")
    list(APPEND headers <gtest/gtest.h>)
    list(REMOVE_AT targets 0)
  endif()
  foreach(target IN LISTS targets)
    if(TARGET ${target})
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
endfunction()

# One target of each set makes the headers; the others of that set, built
# with the same flags, use its file (making one costs as much as compiling
# several of the files that use it).
function(velmora_share_precompiled from)
  if(NOT VELMORA_PCH OR NOT TARGET ${from})
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
  endforeach()
endfunction()

# GCC takes a target's precompiled headers only where every macro they were
# made with is defined alike, so each set is made by the target with the
# fewest: the window framework's (with Qt's print support) and the Studio's
# (without) share the Studio's, and the engine (position-independent, for the
# modules) and the holidays (not) each have their own.
velmora_precompile(std velmora_engine velmora_holidays)
velmora_precompile(gui velmora_output velmora_compose)
velmora_precompile(widgets velmora_studio)
velmora_precompile(std TESTS engine_tests)
velmora_precompile(gui TESTS compose_tests)
velmora_precompile(widgets TESTS window_support)
velmora_share_precompiled(velmora_compose velmora_window)
velmora_share_precompiled(velmora_studio velmora_platform)
velmora_share_precompiled(engine_tests holidays_tests)
velmora_share_precompiled(compose_tests output_tests)
velmora_share_precompiled(window_support studio_tests app_tests platform_tests print_tests)
