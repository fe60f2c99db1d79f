# The game's two font families ship as font files from Debian packages
# (scripts/install-deps installs them). The build checks that each file is
# there and compiles its path into the font registry, which loads them into a
# font set private to the game, so text never depends on the user's fonts.
set(SLUSH_FONT_SANS_DIR /usr/share/fonts/truetype/liberation2)
set(SLUSH_FONT_DISPLAY_DIR /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
set(_slush_fonts
  SANS_REGULAR ${SLUSH_FONT_SANS_DIR}/LiberationSans-Regular.ttf
  SANS_BOLD ${SLUSH_FONT_SANS_DIR}/LiberationSans-Bold.ttf
  SANS_ITALIC ${SLUSH_FONT_SANS_DIR}/LiberationSans-Italic.ttf
  SANS_BOLD_ITALIC ${SLUSH_FONT_SANS_DIR}/LiberationSans-BoldItalic.ttf
  DISPLAY ${SLUSH_FONT_DISPLAY_DIR}/Roboto-Black.ttf)
set(_slush_font_defs "")
while(_slush_fonts)
  list(POP_FRONT _slush_fonts _key _file)
  if(NOT EXISTS ${_file})
    message(FATAL_ERROR "Font file ${_file} is missing: run scripts/install-deps "
                        "(fonts-liberation2, fonts-roboto-unhinted)")
  endif()
  list(APPEND _slush_font_defs "SLUSH_FONT_${_key}=\"${_file}\"")
endwhile()
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/src/text/fonts.cpp
  PROPERTIES COMPILE_DEFINITIONS "${_slush_font_defs}")
