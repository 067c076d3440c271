# Runs make_bitmaps into OUT_DIR, then either compares every file it wrote
# with the committed copy (MODE=compare) or copies it over the committed copy
# (MODE=update).
#
#   cmake -DGENERATOR=... -DOUT_DIR=... -DSOURCE_ROOT=... -DMODE=compare|update
#         -P compare_assets.cmake

foreach(var GENERATOR OUT_DIR SOURCE_ROOT MODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compare_assets.cmake: ${var} is not set")
  endif()
endforeach()

# Generated file name -> committed location, relative to SOURCE_ROOT.
set(files
  Pocatek.bmp    assets
  KrokZpet.bmp   assets
  Spustit.bmp    assets
  Zastavit.bmp   assets
  KrokVpred.bmp  assets
  icon.bmp       window/resources)

# Start from an empty folder so a file the generator no longer writes cannot
# pass by matching a stale copy from an earlier run.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUT_DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_bitmaps failed: ${rc}")
endif()

set(mismatches "")
list(LENGTH files count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET files ${i} name)
  list(GET files ${j} dir)
  set(generated "${OUT_DIR}/${name}")
  set(committed "${SOURCE_ROOT}/${dir}/${name}")
  if(NOT EXISTS "${generated}")
    message(FATAL_ERROR "make_bitmaps did not write ${name}")
  endif()
  if(MODE STREQUAL "update")
    file(COPY_FILE "${generated}" "${committed}" ONLY_IF_DIFFERENT)
    message(STATUS "${dir}/${name}")
  else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                            "${generated}" "${committed}"
                    RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
    if(NOT differs EQUAL 0)
      list(APPEND mismatches "${dir}/${name}")
    endif()
  endif()
endforeach()

if(mismatches)
  list(JOIN mismatches "\n  " text)
  message(FATAL_ERROR
    "Committed pictures differ from make_bitmaps output (or are missing):\n"
    "  ${text}\n"
    "Build the `bitmaps` target to regenerate them, then commit the result.")
endif()
