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

add_custom_target(bundle_assets
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRINHOLD_BUNDLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${BRINHOLD_BUNDLE_DIR}
  COMMENT "Copying assets into the bundle")

# Fonts come from Debian packages (fonts-dejavu-core, fonts-wqy-microhei) and ship in the bundle.
set(BRINHOLD_FONT_SOURCES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
add_custom_target(bundle_fonts
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRINHOLD_BUNDLE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BRINHOLD_FONT_SOURCES} ${BRINHOLD_BUNDLE_DIR}/fonts
  COMMENT "Copying fonts into the bundle")

add_custom_target(bundle ALL DEPENDS ${BRINHOLD_DATA_OUTPUTS} bundle_assets bundle_fonts)
