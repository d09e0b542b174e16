# Runs a small battle through `regolith-cli world --army ... --flag ...` as a user would: both sides
# spawn, shoot and kill, the JSON is the same for the same seed (but for the frame times) and differs
# for another seed, and bad battle values are refused with exit code 2.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run_world out_var code_var)
    execute_process(COMMAND ${CLI} world ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    set(${out_var} "${out}" PARENT_SCOPE)
    set(${code_var} "${code}" PARENT_SCOPE)
    set(last_err "${err}" PARENT_SCOPE)
endfunction()

set(battle --size 128 --seconds 60 --data-dir ${WORK_DIR}/data
    --army humansBlue:humanPistol:20@50,64 --army alienOrange:alienRifle:20@78,64 --flag humansRed@64,100)

run_world(first code --seed 5 ${battle})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "battle failed (${code}): ${last_err}")
endif()
foreach(side humansBlue alienOrange)
    foreach(field spawned alive dead kills shotsFired damageDealt flagsCaptured)
        string(JSON value ERROR_VARIABLE missing GET "${first}" factions ${side} ${field})
        if(missing)
            message(FATAL_ERROR "no ${field} for ${side}: ${first}")
        endif()
        set(${side}_${field} ${value})
    endforeach()
    if(${side}_spawned LESS 20)
        message(FATAL_ERROR "${side} spawned ${${side}_spawned} of 20: ${first}")
    endif()
    if(${side}_shotsFired LESS 1 OR ${side}_kills LESS 1)
        message(FATAL_ERROR "${side} fired ${${side}_shotsFired} shots and killed ${${side}_kills}: ${first}")
    endif()
endforeach()
string(JSON red_flags ERROR_VARIABLE no_red GET "${first}" objectsByKind flag)
string(JSON mean GET "${first}" frameTimeMs mean)
string(JSON p99 GET "${first}" frameTimeMs p99)
if(no_red OR mean LESS_EQUAL 0 OR p99 LESS mean)
    message(FATAL_ERROR "no flags or frame times: ${first}")
endif()

# The same seed: the same JSON but for the frame times; another seed: another battle.
run_world(second code --seed 5 ${battle})
run_world(other code --seed 6 ${battle})
foreach(run first second other)
    string(JSON ${run} REMOVE "${${run}}" frameTimeMs)
endforeach()
if(NOT first STREQUAL second)
    message(FATAL_ERROR "replay differs:\n${first}\n${second}")
endif()
if(first STREQUAL other)
    message(FATAL_ERROR "seeds 5 and 6 gave the same battle: ${first}")
endif()

foreach(bad "--army;humansBlue:humanPistol:0@1,1" "--army;nobody:humanPistol:5@10,10"
            "--army;skill:humanPistol:5@10,10" "--army;humansBlue:robot:5@10,10" "--army;humansBlue:humanPistol:5@10"
            "--army;humansBlue:humanPistol:5@10,x" "--army;humansBlue:humanPistol@10,10" "--army;humansBlue:humanPistol:+5@1,1"
            "--flag;humansBlue@1;1" "--flag;neutralUnitOrBuilding@10,10" "--flag;humansBlue" "--army")
    run_world(out code --size 128 ${bad} --data-dir ${WORK_DIR}/data)
    if(NOT code EQUAL 2 OR NOT last_err MATCHES "--army|--flag")
        message(FATAL_ERROR "'${bad}' gave ${code}: ${last_err}")
    endif()
endforeach()
# Values the map refuses once it stands: a node off a 128 map, a flag on a flag's node.
foreach(bad "--army;humansBlue:humanPistol:5@200,10" "--flag;humansBlue@300,3" "--flag;humansBlue@40,40;--flag;alienRed@40,40"
            "--drop;nuke@200,10" "--drop;mina@10,128@5")
    run_world(out code --size 128 --seed 5 ${bad} --data-dir ${WORK_DIR}/data)
    if(NOT code EQUAL 2 OR NOT last_err MATCHES "off the map|cannot take a flag" OR NOT out STREQUAL "")
        message(FATAL_ERROR "'${bad}' gave ${code}: ${last_err}")
    endif()
endforeach()
