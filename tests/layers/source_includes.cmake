# The include rules of the layers, on the sources themselves:
# - engine/ and services/ include nothing of the game, the app, the tools or the client;
# - game/ includes nothing of headless/ or client/, and of app/ only the player data, in one
#   place (the play loop reads the player's vibration setting);
# - below game/flow/ and game/frame/ (definitions, input, scene, soldiers, structures,
#   drawing) nothing includes game/flow/: the event interfaces they call live in
#   game/definitions/.
#   cmake -DSOURCE=<source dir> -P source_includes.cmake
cmake_minimum_required(VERSION 3.22)

function(refuse folder pattern why)
  file(GLOB_RECURSE files "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^#include \"${pattern}")
    foreach(line ${lines})
      file(RELATIVE_PATH name "${SOURCE}" "${f}")
      if(NOT "${name}: ${line}" IN_LIST ARGN)
        message(SEND_ERROR "${name}: ${line}: ${why}")
      endif()
    endforeach()
  endforeach()
endfunction()

foreach(folder engine services)
  refuse(${folder} "(game|app|headless|client|cli)/" "a lower layer includes a higher one")
endforeach()
refuse(game "(headless|client|cli)/" "the game includes the tools or the client")
refuse(game "app/" "the game includes the app"
       "game/flow/play_controller.cpp: #include \"app/data/data.h\"")
foreach(folder definitions input scene soldiers structures drawing)
  refuse(game/${folder} "game/flow/" "a lower game folder includes the flow")
endforeach()
