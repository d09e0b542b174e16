# Hands the two start flags of a 256 map to two sides with `regolith-cli world --flag SIDE@X,Z` as a
# user would: both flags grow turrets and unit bases, each keeps at most one engineer, the bases
# make units, and no second flag is put up beside a start flag.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(common world --size 256 --seed 9 --data-dir ${WORK_DIR}/data)
execute_process(COMMAND ${CLI} ${common} OUTPUT_VARIABLE plain ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "world failed (${code}): ${err}")
endif()
execute_process(COMMAND ${CLI} ${common} --seconds 150 --flag humansBlue@64,64 --flag mutantsOrange@192,192
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "start flags were not handed over (${code}): ${err}")
endif()
string(JSON flags_before GET "${plain}" objectsByKind flag)
string(JSON flags_after GET "${out}" objectsByKind flag)
if(NOT flags_before EQUAL flags_after)
    message(FATAL_ERROR "${flags_before} flags before, ${flags_after} after: ${out}")
endif()
foreach(side humansBlue mutantsOrange)
    foreach(field engineers turrets unitBases unitsOfBases)
        string(JSON ${field} ERROR_VARIABLE missing GET "${out}" factions ${side} ${field})
        if(missing)
            message(FATAL_ERROR "no ${field} for ${side}: ${out}")
        endif()
    endforeach()
    if(turrets LESS 1 OR unitBases LESS 1 OR unitsOfBases LESS 1 OR engineers GREATER 1)
        message(FATAL_ERROR "${side}: ${turrets} turrets, ${unitBases} bases making ${unitsOfBases} units, "
                            "${engineers} engineers: ${out}")
    endif()
endforeach()
