# The target `content` packs content/ into the folders packed (ships with the app) and served (the content server's).
add_layer(packer NAME packer_steps USES engine)
add_program(packer packer/main.cpp packer_steps)

set(fonts)
foreach(font IN ITEMS Comfortaa-Bold Comfortaa-Regular NotoColorEmoji)
    find_file(FONT_${font} ${font}.ttf PATH_SUFFIXES share/fonts/truetype/comfortaa share/fonts/truetype/noto REQUIRED)
    list(APPEND fonts ${FONT_${font}})
endforeach()

# Folders are inputs too: that is how a deleted file is noticed.
file(GLOB_RECURSE content_files LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT packed.stamp
                   COMMAND packer ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR} ${fonts}
                   COMMAND ${CMAKE_COMMAND} -E touch packed.stamp
                   DEPENDS packer ${PROJECT_SOURCE_DIR}/content ${content_files} ${fonts}
                   COMMENT "Packing content")
add_custom_target(content ALL DEPENDS packed.stamp)

foreach(program IN ITEMS lomberry2 autoplay localserver)
    if(TARGET ${program})
        add_dependencies(${program} content)
    endif()
endforeach()
