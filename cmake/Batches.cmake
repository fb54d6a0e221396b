# Sources are compiled in batches: the headers under them are read once a batch instead of once a
# file, which is most of a file's compile time. A batch names its files from the checkout's root, so
# its text is the same in every checkout and the compiler cache shares its results between checkouts.
# A batch recompiles whole when one of its files or headers changes: small batches keep a one-file
# change cheap. The files stay in the target as headers, so editors still list them.
include(${CMAKE_CURRENT_LIST_DIR}/IncludeScan.cmake)

function(brinhold_batches out name size)
  brinhold_batch_order(files ${ARGN})
  set(batches)
  set(content "")
  set(count 0)
  set(listed "")
  list(LENGTH files left)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
    string(APPEND content "#include \"${relative}\"\n")
    string(APPEND listed "${relative}\n")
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
  # The layer's files, from the checkout's root, for brinhold-batch-check: any grouping of them
  # compiles only while no two give one file-scope name.
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}.files)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listed}" @ONLY)
  set_property(GLOBAL APPEND PROPERTY BRINHOLD_BATCH_LISTS ${list_file})
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# A change to a model header that much of the code includes recompiles every batch holding one of
# its includers, so its includers should fill as few batches as they can. These are the model headers
# with the most includers across the game and its tests, widest first; each file is keyed by which of
# them it reaches. Files sorted by that key in Gray-code order put the includers of the widest header
# in one run, of the next in at most two, and so on; headers that include each other (a monster's card
# includes its data) make the runs longer and fewer still. The headers are named, not counted at
# configure time: a count over the whole build let a new test file reorder the game's batches, and a
# layer's batches are to depend on its own files only.
set(BRINHOLD_WIDE_HEADERS
  src/model/GameBase.h src/model/player/GameData.h src/model/monster/RuneItem.h src/model/static/GameSkill.h
  src/model/static/GameInfo.h src/model/monster/MonsterData.h src/model/monster/MonsterItem.h
  src/model/static/GameEnergy.h)
list(TRANSFORM BRINHOLD_WIDE_HEADERS PREPEND ${CMAKE_SOURCE_DIR}/)
foreach(header IN LISTS BRINHOLD_WIDE_HEADERS)
  if(NOT EXISTS ${header})
    message(FATAL_ERROR "${header}, named in cmake/Batches.cmake as a widely included header, does not exist")
  endif()
endforeach()
set_property(GLOBAL PROPERTY BRINHOLD_INCLUDE_FOLDERS ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)

function(brinhold_batch_order out)
  set(keyed)
  foreach(file IN LISTS ARGN)
    brinhold_include_closure(${file} closure)
    # The Gray-code position of the file's bits, widest header first.
    set(bit 0)
    set(position 0)
    foreach(header IN LISTS BRINHOLD_WIDE_HEADERS)
      if(header IN_LIST closure)
        math(EXPR bit "${bit} ^ 1")
      endif()
      math(EXPR position "${position} * 2 + ${bit}")
    endforeach()
    brinhold_zero_padded(${position} 10 padded)
    list(APPEND keyed "${padded}|${file}")
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[0-9]+\\|" "")
  set(${out} ${keyed} PARENT_SCOPE)
endfunction()

# Zero-padded to a fixed width, so that numbers sort as text.
function(brinhold_zero_padded value width out)
  string(LENGTH "${value}" digits)
  math(EXPR zeros "${width} - ${digits}")
  string(REPEAT "0" ${zeros} padding)
  set(${out} "${padding}${value}" PARENT_SCOPE)
endfunction()
