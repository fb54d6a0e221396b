# Encrypts data/*.json into the bundle under their file names (GC.json -> GC) and copies assets.
file(GLOB BRINHOLD_DATA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json)
set(BRINHOLD_DATA_OUTPUTS)
foreach(source IN LISTS BRINHOLD_DATA_SOURCES)
  get_filename_component(stem ${source} NAME_WE)
  set(output ${BRINHOLD_BUNDLE_DIR}/${stem})
  add_custom_command(OUTPUT ${output}
    COMMAND brinhold-data encrypt ${source} ${output}
    DEPENDS brinhold-data ${source}
    COMMENT "Encrypting data file ${stem}")
  list(APPEND BRINHOLD_DATA_OUTPUTS ${output})
endforeach()

# Assets and fonts are copied again when one of them changes; a stamp file stands for each copy.
file(GLOB_RECURSE BRINHOLD_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(BRINHOLD_ASSETS_COPIED ${CMAKE_BINARY_DIR}/bundle-assets.stamp)
add_custom_command(OUTPUT ${BRINHOLD_ASSETS_COPIED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRINHOLD_BUNDLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${BRINHOLD_BUNDLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${BRINHOLD_ASSETS_COPIED}
  DEPENDS ${BRINHOLD_ASSET_SOURCES}
  COMMENT "Copying assets into the bundle")

# Fonts come from Debian packages (fonts-dejavu-core, fonts-wqy-microhei) and ship in the bundle.
set(BRINHOLD_FONT_SOURCES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(BRINHOLD_FONTS_COPIED ${CMAKE_BINARY_DIR}/bundle-fonts.stamp)
add_custom_command(OUTPUT ${BRINHOLD_FONTS_COPIED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRINHOLD_BUNDLE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BRINHOLD_FONT_SOURCES} ${BRINHOLD_BUNDLE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${BRINHOLD_FONTS_COPIED}
  DEPENDS ${BRINHOLD_FONT_SOURCES}
  COMMENT "Copying fonts into the bundle")

set(BRINHOLD_BUNDLE_FILES ${BRINHOLD_DATA_OUTPUTS} ${BRINHOLD_ASSETS_COPIED} ${BRINHOLD_FONTS_COPIED})
add_custom_target(bundle ALL DEPENDS ${BRINHOLD_BUNDLE_FILES})

# A binary that needs a built target (the bundle, a program) only when it runs. With Ninja only its
# link waits for the target's files, and its own files compile beside it: a target dependency would
# hold its compiles back until the target and everything under it were built (the bundle waits for
# the data tool, which links the whole model layer). A binary that is not built is passed over.
function(brinhold_runs_with name target)
  if(NOT TARGET ${name})
    return()
  endif()
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${ARGN})
  else()
    add_dependencies(${name} ${target})
  endif()
endfunction()
