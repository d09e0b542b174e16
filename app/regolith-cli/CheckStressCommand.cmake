# Runs `regolith-cli world --stress` and checks that the three tables ran together every 0.2 s.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(COMMAND ${CLI} world --size 128 --seed 11 --seconds 6 --stress --data-dir ${WORK_DIR}/data
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "world --stress failed (${code}): ${err}")
endif()
foreach(table units skills walls)
    string(JSON tried_${table} GET "${out}" stress ${table} tried)
    string(JSON made_${table} GET "${out}" stress ${table} made)
    if(made_${table} GREATER tried_${table})
        message(FATAL_ERROR "${table}: made ${made_${table}} of ${tried_${table}} tried: ${out}")
    endif()
endforeach()
# 360 frames of 1/60 s after the first: a tick every 12 or 13 of them.
if(tried_units LESS 27 OR tried_units GREATER 30 OR NOT tried_skills EQUAL tried_units
   OR NOT tried_walls EQUAL tried_units OR made_units LESS 1)
    message(FATAL_ERROR "unexpected stress counts: ${out}")
endif()

# Without --stress there is no stress entry; the switch takes no value.
execute_process(COMMAND ${CLI} world --size 128 --seed 11 --data-dir ${WORK_DIR}/data
                OUTPUT_VARIABLE plain RESULT_VARIABLE code)
string(JSON kind ERROR_VARIABLE missing TYPE "${plain}" stress)
if(NOT code EQUAL 0 OR NOT missing)
    message(FATAL_ERROR "a world without --stress reports one: ${plain}")
endif()
execute_process(COMMAND ${CLI} world --stress yes --data-dir ${WORK_DIR}/data
                OUTPUT_VARIABLE ignored ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 2 OR NOT err MATCHES "yes")
    message(FATAL_ERROR "--stress with a value: exit ${code}, ${err}")
endif()
