# Runs `regolith-cli world` as a user would and checks what it prints and how it fails.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run_world out_var code_var)
    execute_process(COMMAND ${CLI} world ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    set(${out_var} "${out}" PARENT_SCOPE)
    set(${code_var} "${code}" PARENT_SCOPE)
    set(last_err "${err}" PARENT_SCOPE)
endfunction()

run_world(first code --size 128 --seed 7 --seconds 0.5 --data-dir ${WORK_DIR}/data)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "world failed (${code}): ${last_err}")
endif()
string(JSON hash GET "${first}" worldHash)
string(JSON size GET "${first}" mapSize)
string(JSON rooms GET "${first}" roomsCount)
string(JSON nodes GET "${first}" nodesBySurface)
string(JSON flags GET "${first}" objectsByKind flag)
string(JSON units TYPE "${first}" unitsByFaction)
if(NOT hash MATCHES "^[0-9a-f]+$" OR NOT size EQUAL 128 OR rooms LESS 1 OR NOT units STREQUAL "OBJECT")
    message(FATAL_ERROR "unexpected world: ${first}")
endif()
# Every node has one surface.
set(total 0)
string(JSON count LENGTH "${nodes}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON key MEMBER "${nodes}" ${i})
    string(JSON n GET "${nodes}" ${key})
    math(EXPR total "${total} + ${n}")
endforeach()
if(NOT total EQUAL 16384 OR flags LESS 1 OR flags GREATER 5)
    message(FATAL_ERROR "nodes ${total}, flags ${flags}: ${first}")
endif()

# The size was written to the configuration: a second run without --size builds the same world.
run_world(second code --seed 7 --seconds 0.5 --data-dir ${WORK_DIR}/data)
string(JSON hash2 GET "${second}" worldHash)
if(NOT code EQUAL 0 OR NOT hash2 STREQUAL hash)
    message(FATAL_ERROR "replay differs (${code}): ${first} / ${second}")
endif()

# The size asked for is the size built, even where the configuration cannot be written: here the
# data folder would have to be made inside a plain file.
file(WRITE ${WORK_DIR}/plain-file "not a folder")
run_world(blocked code --size 256 --seed 7 --data-dir ${WORK_DIR}/plain-file/data)
string(JSON blocked_size GET "${blocked}" mapSize)
if(NOT code EQUAL 0 OR NOT blocked_size EQUAL 256)
    message(FATAL_ERROR "size with an unwritable data folder (${code}): ${blocked} ${last_err}")
endif()

# Each mistake is named for what it is.
foreach(case
        "--bogus|1|unknown option --bogus"
        "--size|(none)|--size needs a value"
        "--data-dir|(empty)|--data-dir has an empty value"
        "--seed| 7|--seed needs a whole number"
        "--seed|0x10|--seed needs a whole number"
        "--seconds|1s|--seconds needs a number from 0 to 86400"
        "--size|100|--size needs a map size of 128, 256, 384 or 512")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 option)
    list(GET parts 1 value)
    list(GET parts 2 expected)
    if(value STREQUAL "(none)")
        execute_process(COMMAND ${CLI} world ${option} ERROR_VARIABLE err RESULT_VARIABLE code OUTPUT_QUIET)
    else()
        if(value STREQUAL "(empty)")
            set(value "")
        endif()
        execute_process(COMMAND ${CLI} world ${option} "${value}" ERROR_VARIABLE err RESULT_VARIABLE code
                        OUTPUT_QUIET)
    endif()
    string(FIND "${err}" "${expected}" at)
    if(NOT code EQUAL 2 OR at EQUAL -1)
        message(FATAL_ERROR "'${option} ${value}' gave ${code}, expected '${expected}': ${err}")
    endif()
endforeach()

foreach(bad "--size;100" "--size;abc" "--seed;-1" "--seconds;-2" "--seconds;nan" "--bogus;1" "--size")
    run_world(out code ${bad} --data-dir ${WORK_DIR}/data)
    if(NOT code EQUAL 2 OR NOT last_err MATCHES "usage: regolith-cli")
        message(FATAL_ERROR "'${bad}' gave ${code}: ${last_err}")
    endif()
endforeach()
execute_process(COMMAND ${CLI} frobnicate RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${CLI} --help RESULT_VARIABLE help_code OUTPUT_VARIABLE help ERROR_QUIET)
if(NOT code EQUAL 2 OR NOT help_code EQUAL 0 OR NOT help MATCHES "--size N")
    message(FATAL_ERROR "command errors: ${code} / ${help_code}")
endif()

# The timeline: a row every 10 s in the JSON, and the same rows as CSV for plotting elsewhere.
run_world(timed code --size 128 --seed 7 --seconds 20 --army humansBlue:humanPistol:4@40,64
          --data-dir ${WORK_DIR}/data --timeline-csv ${WORK_DIR}/timeline.csv)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "world with a timeline failed (${code}): ${last_err}")
endif()
string(JSON rows LENGTH "${timed}" timeline sides humansBlue)
string(JSON alive GET "${timed}" timeline sides humansBlue 2 alive)
string(JSON at GET "${timed}" timeline sides humansBlue 2 time)
# The four soldiers, and the engineer of a flag they may have taken on their way.
if(NOT rows EQUAL 3 OR alive LESS 4 OR NOT at MATCHES "^20(\\.0)?$")
    message(FATAL_ERROR "timeline rows ${rows}, alive ${alive} at ${at}: ${timed}")
endif()
file(STRINGS ${WORK_DIR}/timeline.csv csv)
list(GET csv 0 header)
string(JSON flagsAt20 GET "${timed}" timeline sides humansBlue 2 flags)
list(FIND csv "20,humansBlue,${alive},0,${flagsAt20},0" row)
if(NOT header STREQUAL "time,side,alive,kills,flags,buildings" OR row LESS 0)
    message(FATAL_ERROR "timeline CSV: ${csv}")
endif()
run_world(unwritable code --size 128 --seed 7 --data-dir ${WORK_DIR}/data --timeline-csv ${WORK_DIR}/no/such/folder/t.csv)
if(code EQUAL 0)
    message(FATAL_ERROR "a timeline that cannot be written must fail")
endif()
