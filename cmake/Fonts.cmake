# Puts a system font into the folder "fonts" beside the programs, under the name that engine/ui asks for.
function(ostrel_font name file)
  find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/inter truetype/materialdesignicons-webfont NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  configure_file(${FONT_${name}} ${PROJECT_BINARY_DIR}/fonts/${name} COPYONLY)
endfunction()

ostrel_font(regular.otf Inter-Medium.otf)
ostrel_font(bold.otf Inter-Bold.otf)
ostrel_font(icons.ttf materialdesignicons-webfont.ttf)
