# Runs `regolith-cli world --capture-audio` as a user would: a skirmish heard from either side of it.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(battle --size 128 --seed 7 --seconds 4 --data-dir ${WORK_DIR}/data
    --army humansBlue:humanPistol:10@40,64 --army alienRed:alienRifle:10@46,64)

execute_process(COMMAND ${CLI} world ${battle} OUTPUT_VARIABLE plain ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "world failed (${code}): ${err}")
endif()
string(JSON plain_hash GET "${plain}" worldHash)

# Heard from the right of the fight it comes from the left, and the other way round.
foreach(case "80,64|Left|Right" "6,64|Right|Left")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 node)
    list(GET parts 1 loud)
    list(GET parts 2 quiet)
    set(wav ${WORK_DIR}/heard-from-${node}.wav)
    execute_process(COMMAND ${CLI} world ${battle} --capture-audio ${wav} --listen ${node}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "capture from ${node} failed (${code}): ${err}")
    endif()
    string(JSON hash GET "${out}" worldHash)
    string(JSON seconds GET "${out}" capturedAudio seconds)
    string(JSON loud_rms GET "${out}" capturedAudio rms${loud})
    string(JSON quiet_rms GET "${out}" capturedAudio rms${quiet})
    if(NOT hash STREQUAL plain_hash)
        message(FATAL_ERROR "listening changed the world: ${hash} instead of ${plain_hash}")
    endif()
    if(seconds LESS 3.9 OR seconds GREATER 4.0)
        message(FATAL_ERROR "captured ${seconds} s of a 4 s run: ${out}")
    endif()
    if(NOT loud_rms GREATER quiet_rms)
        message(FATAL_ERROR "from ${node} the fight should be louder on the ${loud} side: ${out}")
    endif()
    # "RIFF" .... "WAVEfmt " 16 PCM=1 channels=2 rate=22050 (0x5622)
    file(READ ${wav} head LIMIT 28 HEX)
    if(NOT head MATCHES "^52494646........57415645666d7420100000000100020022560000")
        message(FATAL_ERROR "not 16-bit stereo PCM at 22050 Hz: ${head}")
    endif()
    # Header and 3.9 s of four-byte frames at least.
    file(SIZE ${wav} size)
    if(size LESS 344024)
        message(FATAL_ERROR "${wav} holds ${size} bytes")
    endif()
endforeach()

foreach(case
        "--listen 20,20|--listen places the ears of --capture-audio"
        "--capture-audio ${WORK_DIR}/x.wav --listen 200,64|off the map of size 128"
        "--capture-audio ${WORK_DIR}/x.wav --listen 20|--listen needs a node X,Z")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 args)
    list(GET parts 1 expected)
    separate_arguments(args)
    execute_process(COMMAND ${CLI} world --size 128 --data-dir ${WORK_DIR}/data ${args}
                    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE code)
    string(FIND "${err}" "${expected}" at)
    if(NOT code EQUAL 2 OR at LESS 0)
        message(FATAL_ERROR "${args}: expected exit 2 with \"${expected}\", got ${code}: ${err}")
    endif()
endforeach()
