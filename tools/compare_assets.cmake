# Runs make_bitmaps into OUT_DIR, then either compares every file it wrote
# with the committed copy (MODE=compare) or copies it over the committed copy
# (MODE=update).
#
#   cmake -DGENERATOR=... -DOUT_DIR=... -DSOURCE_ROOT=... -DMODE=compare|update
#         -P compare_assets.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var GENERATOR OUT_DIR SOURCE_ROOT MODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compare_assets.cmake: ${var} is not set")
  endif()
endforeach()

# Where each kind of generated file is committed, relative to SOURCE_ROOT:
# the button pictures beside the lesson, the icons with the window's resources,
# the installed page's icons with the page.
set(homes
  "*.bmp"           assets
  "icon-*.png"      window/resources
  "app-icon-*.png"  web/page)

# Start from an empty folder so a file the generator no longer writes cannot
# pass by matching a stale copy from an earlier run.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUT_DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_bitmaps failed: ${rc}")
endif()

set(mismatches "")
set(written 0)
list(LENGTH homes count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET homes ${i} pattern)
  list(GET homes ${j} dir)
  file(GLOB generated RELATIVE "${OUT_DIR}" "${OUT_DIR}/${pattern}")
  file(GLOB committed RELATIVE "${SOURCE_ROOT}/${dir}" "${SOURCE_ROOT}/${dir}/${pattern}")
  list(LENGTH generated n)
  math(EXPR written "${written} + ${n}")
  # A committed file the generator no longer writes is stale.
  foreach(name IN LISTS committed)
    if(NOT name IN_LIST generated)
      if(MODE STREQUAL "update")
        file(REMOVE "${SOURCE_ROOT}/${dir}/${name}")
        message(STATUS "removed ${dir}/${name}")
      else()
        list(APPEND mismatches "${dir}/${name} (not written by make_bitmaps)")
      endif()
    endif()
  endforeach()
  foreach(name IN LISTS generated)
    set(committed_file "${SOURCE_ROOT}/${dir}/${name}")
    if(MODE STREQUAL "update")
      file(MAKE_DIRECTORY "${SOURCE_ROOT}/${dir}")
      file(COPY_FILE "${OUT_DIR}/${name}" "${committed_file}" ONLY_IF_DIFFERENT)
      message(STATUS "${dir}/${name}")
    else()
      execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                              "${OUT_DIR}/${name}" "${committed_file}"
                      RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
      if(NOT differs EQUAL 0)
        list(APPEND mismatches "${dir}/${name}")
      endif()
    endif()
  endforeach()
endforeach()

file(GLOB everything RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
list(LENGTH everything total)
if(NOT total EQUAL written)
  message(FATAL_ERROR "make_bitmaps wrote files with no committed home: ${everything}")
endif()

if(mismatches)
  list(JOIN mismatches "\n  " text)
  message(FATAL_ERROR
    "Committed pictures differ from make_bitmaps output (or are missing):\n"
    "  ${text}\n"
    "Build the `bitmaps` target to regenerate them, then commit the result.")
endif()
