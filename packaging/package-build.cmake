# The package's build settings, read with cmake -C by build-package.sh and by
# the test that holds the package build to what the package ships: no tests,
# no benchmark, no picture or fuzzing tools, and Debian's own compiler flags
# (from the environment) with no build type's flags on top.
set(HM_BUILD_TESTS OFF CACHE BOOL "")
set(HM_BUILD_TOOLS OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE None CACHE STRING "")
