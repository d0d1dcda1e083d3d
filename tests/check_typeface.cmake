# Run by ctest before the view suites (see tests/CMakeLists.txt): fails, naming the file and the way to
# get it, when the typeface that set-up fetches is not in the build tree.
#
# Input variable: FONT_FILE.
if(NOT EXISTS "${FONT_FILE}")
  message(FATAL_ERROR
    "The typeface ${FONT_FILE} is missing, so the view tests that draw in it cannot run.\n"
    "Run `bash scripts/setup` (it fetches the typeface with npm into the build tree; set BUILD_DIR for "
    "another build folder), then run the tests again.")
endif()
message(STATUS "Typeface present: ${FONT_FILE}")
