# Runs `world --save/--load` and `save list|show|export|import` as a user would: what is saved is
# what the tools show and what loads back, the JSON round trip gives the slot's bytes again, and
# each mistake fails with its own message.
cmake_policy(SET CMP0054 NEW)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(data ${WORK_DIR}/data)

function(run out_var code_var)
    execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    set(${out_var} "${out}" PARENT_SCOPE)
    set(${code_var} "${code}" PARENT_SCOPE)
    set(last_err "${err}" PARENT_SCOPE)
endfunction()

function(expect_same what a b)
    if(NOT a STREQUAL b)
        message(FATAL_ERROR "${what} differ:\n${a}\n${b}")
    endif()
endfunction()

# A battle saved into slot 2 at the end of its run.
run(saved code world --size 128 --seed 7 --seconds 1 --army humansBlue:humanPistol:10@40,40
    --army alienRed:alienRifle:10@80,80 --save 2 --data-dir ${data})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "world --save failed (${code}): ${last_err}")
endif()

run(list code save list --data-dir ${data})
string(JSON state GET "${list}" slots 2 state)
string(JSON title GET "${list}" slots 2 title)
string(JSON version GET "${list}" slots 2 version)
string(JSON size GET "${list}" slots 2 mapSize)
string(JSON bytes GET "${list}" slots 2 bytes)
string(JSON other GET "${list}" slots 0 state)
if(NOT code EQUAL 0 OR NOT state STREQUAL "saved" OR NOT title MATCHES "^[0-9][0-9]\\.[0-9][0-9]-[0-9][0-9]:[0-9][0-9]$"
   OR NOT version EQUAL 6 OR NOT size EQUAL 128 OR bytes LESS 1000 OR NOT other STREQUAL "empty")
    message(FATAL_ERROR "save list (${code}): ${list}")
endif()

# What the slot holds is what the run ended with, and what a load of it starts with.
run(show code save show 2 --data-dir ${data})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "save show failed (${code}): ${last_err}")
endif()
run(loaded code world --load 2 --seconds 0 --data-dir ${data})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "world --load failed (${code}): ${last_err}")
endif()
foreach(key mapSize nodesBySurface unitsByFaction)
    string(JSON a GET "${saved}" ${key})
    string(JSON b GET "${show}" ${key})
    string(JSON c GET "${loaded}" ${key})
    expect_same("${key} of the run and the slot" "${a}" "${b}")
    expect_same("${key} of the slot and the loaded world" "${b}" "${c}")
endforeach()
# Both count every object by the kind the player sees (a crystal as a crystal).
string(JSON a GET "${saved}" objectsByKind)
string(JSON b GET "${show}" objectsByKind)
expect_same("objectsByKind of the run and the slot" "${a}" "${b}")
string(JSON crystals ERROR_VARIABLE no_crystals GET "${show}" objectsByKind cristall)
if(no_crystals)
    message(FATAL_ERROR "the slot counts no crystal: ${show}")
endif()
string(JSON flags GET "${show}" objectsByKind flag)
string(JSON loaded_flags GET "${loaded}" objectsByKind flag)
string(JSON humans GET "${show}" unitsByFaction humansBlue)
if(NOT flags EQUAL loaded_flags OR flags LESS 1 OR humans LESS 1)
    message(FATAL_ERROR "flags ${flags} / ${loaded_flags}, humans ${humans}: ${show}")
endif()

# Export, import into another slot: the same bytes; exported again: the same text.
run(out code save export 2 ${WORK_DIR}/slot2.json --data-dir ${data})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "save export failed (${code}): ${last_err}")
endif()
file(READ ${WORK_DIR}/slot2.json text LIMIT 200)
if(NOT text MATCHES "\"save_slotName\": \"${title}\"")
    message(FATAL_ERROR "the export does not read as a slot: ${text}")
endif()
run(out code save import ${WORK_DIR}/slot2.json 4 --data-dir ${data})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "save import failed (${code}): ${last_err}")
endif()
file(SHA256 ${data}/saveSlot2.json original)
file(SHA256 ${data}/saveSlot4.json imported)
expect_same("slot bytes after export and import" "${original}" "${imported}")
run(out code save export 4 ${WORK_DIR}/slot4.json --data-dir ${data})
file(SHA256 ${WORK_DIR}/slot2.json first_text)
file(SHA256 ${WORK_DIR}/slot4.json second_text)
expect_same("exports of the two slots" "${first_text}" "${second_text}")
run(list code save list --data-dir ${data})
string(JSON state GET "${list}" slots 4 state)
string(JSON title4 GET "${list}" slots 4 title)
if(NOT state STREQUAL "saved" OR NOT title4 STREQUAL title)
    message(FATAL_ERROR "the imported slot lists as ${state} '${title4}': ${list}")
endif()

# An export of another format version is no slot the game would load.
file(READ ${WORK_DIR}/slot2.json text)
string(REPLACE "\"saveVersion\": 6" "\"saveVersion\": 5" older "${text}")
file(WRITE ${WORK_DIR}/older.json "${older}")

# Damaged and foreign files: listed for what they are, refused with a reason.
file(WRITE ${data}/saveSlot5.json "not a slot")
file(COPY_FILE ${data}/saveSlotName2.json ${data}/saveSlotName5.json)
run(list code save list --data-dir ${data})
string(JSON state GET "${list}" slots 5 state)
if(NOT code EQUAL 0 OR NOT state STREQUAL "damaged")
    message(FATAL_ERROR "a damaged slot lists as ${state}: ${list}")
endif()
file(WRITE ${WORK_DIR}/broken.json "{\"save_slotName\": \"x\"}")
string(REPLACE "\"mapSize\": 128" "\"mapSize\": \"128\"" badtype "${text}")
file(WRITE ${WORK_DIR}/badtype.json "${badtype}")
file(WRITE ${WORK_DIR}/badkey.json "{\"save_slotName\": \"x\", \"colour\": 1}")
# Hostile texts: nesting far past any slot's, and more units than a map of 128 holds (the 20 of
# the battle and 16384 empty ones more).
string(REPEAT "[" 100000 open)
string(REPEAT "]" 100000 close)
set(deep "${open}${close}")
file(WRITE ${WORK_DIR}/deep.json "${deep}")
string(REPEAT "{}," 16384 units)
string(REPLACE "\"save_unitForSave\": [" "\"save_unitForSave\": [${units}" crowded "${text}")
file(WRITE ${WORK_DIR}/crowded.json "${crowded}")
foreach(case
        "1|save show 5|slot 5"
        "1|save show 3|slot 3"
        "1|world --load 3 --seconds 0|slot 3"
        "1|save import ${WORK_DIR}/broken.json 1|missing key \"mapSize\""
        "1|save import ${WORK_DIR}/badtype.json 1|mapSize must be a whole number"
        "1|save import ${WORK_DIR}/badkey.json 1|unknown key \"colour\""
        "1|save import ${WORK_DIR}/older.json 1|no slot the game can load"
        "1|save import ${WORK_DIR}/deep.json 1|nested deeper than 16 levels"
        "1|save import ${WORK_DIR}/crowded.json 1|units, more than the 16384 a map of 128 holds"
        "1|save import ${WORK_DIR}/missing.json 1|cannot read"
        "2|save import ${WORK_DIR}/slot2.json 13|slot must be 0 to 5"
        "2|save show 9|slot must be 0 to 5 or a ready-made map"
        "2|save show|save show needs one slot number"
        "2|save frobnicate|unknown save command frobnicate"
        "2|save list --bogus|unknown option --bogus"
        "2|world --save 6|--save needs a slot 0 to 5"
        "2|world --size 128 --load 2|--size and --load exclude each other")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 expected_code)
    list(GET parts 1 command)
    list(GET parts 2 expected)
    separate_arguments(command)
    run(out code ${command} --data-dir ${data})
    string(FIND "${last_err}" "${expected}" at)
    if(NOT code EQUAL expected_code OR at EQUAL -1)
        message(FATAL_ERROR "'${command}' gave ${code}, expected ${expected_code} and '${expected}': ${last_err}")
    endif()
endforeach()
# Nothing refused was written.
if(EXISTS ${data}/saveSlot1.json OR EXISTS ${data}/saveSlotName1.json)
    message(FATAL_ERROR "a refused import left a slot behind")
endif()
