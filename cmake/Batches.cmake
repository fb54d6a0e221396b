# Sources are compiled in batches: the headers under them are read once a batch instead of once a
# file, which is most of a file's compile time. A batch names its files from the checkout's root, so
# its text is the same in every checkout and the compiler cache shares its results between checkouts.
# A batch recompiles whole when one of its files or headers changes: small batches keep a one-header
# change cheap. The files stay in the target as headers, so editors still list them.
function(brinhold_batches out name size)
  brinhold_batch_order(files ${ARGN})
  set(batches)
  set(content "")
  set(count 0)
  list(LENGTH files left)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR left "${left} - 1")
    if(count EQUAL size OR left EQUAL 0)
      list(LENGTH batches index)
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp)
      # Written only when its list changed, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
      list(APPEND batches ${batch})
      set(content "")
      set(count 0)
    endif()
  endforeach()
  set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# Files that include the same model headers share batches: a change to a header that much of the
# code includes (the monster, the tables, the player's data) then recompiles fewer batches than
# when such files are spread over batches in name order. A file's class header counts with it.
function(brinhold_batch_order out)
  set(keyed)
  foreach(file IN LISTS ARGN)
    file(STRINGS ${file} includes REGEX "^#include \"model/")
    string(REGEX REPLACE "\\.cpp$" ".h" header ${file})
    if(NOT header STREQUAL file AND EXISTS ${header})
      file(STRINGS ${header} more REGEX "^#include \"model/")
      list(APPEND includes ${more})
    endif()
    set(key "")
    foreach(pattern "model/(monster/|static/GameFloor|world/dungeon/)" "model/static/GameInfo\\.h"
        "model/player/GameData\\.h" "model/")
      if("${includes}" MATCHES "${pattern}")
        string(APPEND key 1)
      else()
        string(APPEND key 0)
      endif()
    endforeach()
    list(APPEND keyed "${key}|${file}")
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[01]+\\|" "")
  set(${out} ${keyed} PARENT_SCOPE)
endfunction()
