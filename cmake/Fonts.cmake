# Puts a system font into the folder "fonts" beside the programs, under the name that engine/ui asks for.
function(ostrel_font name file)
  find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/inter truetype/materialdesignicons-webfont NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  configure_file(${FONT_${name}} ${PROJECT_BINARY_DIR}/fonts/${name} COPYONLY)
endfunction()

ostrel_font(regular.otf Inter-Medium.otf)
ostrel_font(bold.otf Inter-Bold.otf)
ostrel_font(icons.ttf materialdesignicons-webfont.ttf)

# The code points that both weights of the typeface draw, as a source of `target` (see online/server/DrawnLetters.h).
function(ostrel_drawn_letters target)
  add_executable(ostrel-drawn-letters ${PROJECT_SOURCE_DIR}/cmake/DrawnLetters.cpp)
  target_link_libraries(ostrel-drawn-letters PRIVATE lib::freetype)
  set_target_properties(ostrel-drawn-letters PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
  set(output ${PROJECT_BINARY_DIR}/generated/DrawnLetters.cpp)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
                     COMMAND ostrel-drawn-letters ${output} ${FONT_regular.otf} ${FONT_bold.otf}
                     DEPENDS ostrel-drawn-letters ${FONT_regular.otf} ${FONT_bold.otf}
                     COMMENT "Reading the letters that the typeface draws")
  target_sources(${target} PRIVATE ${output})
endfunction()
