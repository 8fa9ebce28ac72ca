# The game started with --assets naming a folder that holds no assets/: one line on stderr naming the
# folder, nothing else, and an exit status other than 0 (it used to start a white game).
#   cmake -DPROGRAM=<nimblepod> -DWORK=<scratch folder> -P AssetsOptionTest.cmake
set(folder "${WORK}/no-assets-here")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${PROGRAM}" --headless --frames 5 --assets "${folder}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(expected "nimblepod: ${folder}: no assets/ folder in it (--assets names the folder that holds assets/)\n")
if(status EQUAL 0)
  message(FATAL_ERROR "the run ended with exit status 0")
endif()
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "stderr was\n${err}\ninstead of\n${expected}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "stdout was\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
