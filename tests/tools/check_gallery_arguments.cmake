# Run by ctest (see tests/CMakeLists.txt): the gallery answers -h and --help with its usage and an unknown
# option with its usage and a failure, and in neither case writes anything: a word that looks like an
# option never becomes a folder of pictures.
#
# Input variables: GALLERY (the program), WORK (an empty folder to run it in).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_gallery expected_exit stream)
  execute_process(COMMAND "${GALLERY}" ${ARGN}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE exit_code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60)
  if(expected_exit STREQUAL "0" AND NOT exit_code STREQUAL "0")
    message(FATAL_ERROR "gallery ${ARGN} ended with ${exit_code}, not 0:\n${out}${err}")
  elseif(NOT expected_exit STREQUAL "0" AND (exit_code STREQUAL "0" OR NOT exit_code MATCHES "^[0-9]+$"))
    message(FATAL_ERROR "gallery ${ARGN} ended with ${exit_code}, not a failure:\n${out}${err}")
  endif()
  if(stream STREQUAL "stdout")
    set(text "${out}")
  else()
    set(text "${err}")
  endif()
  if(NOT text MATCHES "usage: gallery OUTPUT_FOLDER")
    message(FATAL_ERROR "gallery ${ARGN} printed no usage on ${stream}:\n${out}${err}")
  endif()
  file(GLOB written LIST_DIRECTORIES true "${WORK}/*" "${WORK}/.*")
  if(written)
    message(FATAL_ERROR "gallery ${ARGN} wrote into its folder: ${written}")
  endif()
endfunction()

run_gallery(0 stdout --help)
run_gallery(0 stdout -h)
run_gallery(2 stderr --no-such-option)
run_gallery(2 stderr -x pictures)
run_gallery(2 stderr pictures --help-me)
run_gallery(2 stderr)
run_gallery(2 stderr one two)
message(STATUS "The gallery answers its options and writes nothing")
