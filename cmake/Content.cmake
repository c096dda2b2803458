# The `content` target: bakes content/ into share/skyshove, file by file, under the same relative paths.

set(CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)
set(BAKED_DIR ${CMAKE_BINARY_DIR}/share/skyshove)
set(BAKE_TOOLS ${CMAKE_SOURCE_DIR}/tools/bake)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
find_file(LATIN_FONT Mplus1-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(CJK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

set(BAKED_FILES)

# bake(<output, relative to share/skyshove> DEPENDS <inputs>... COMMAND <command>...)
# The command is given the output's full path as its last argument.
function(bake output)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DEPENDS;COMMAND")
  add_custom_command(OUTPUT ${BAKED_DIR}/${output} COMMAND ${ARG_COMMAND} ${BAKED_DIR}/${output}
    DEPENDS ${ARG_DEPENDS} COMMENT "Baking ${output}" VERBATIM)
  set(BAKED_FILES ${BAKED_FILES} ${BAKED_DIR}/${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE authored RELATIVE ${CONTENT_DIR} CONFIGURE_DEPENDS ${CONTENT_DIR}/*)
foreach(path IN LISTS authored)
  set(source ${CONTENT_DIR}/${path})
  cmake_path(REMOVE_EXTENSION path LAST_ONLY OUTPUT_VARIABLE stem)
  if(path MATCHES "\\.(json|glsl|vert|frag)$")
    bake(${path} DEPENDS ${source} COMMAND cp ${source})
  elseif(path MATCHES "\\.svg$")
    bake(${stem}.png DEPENDS ${source} COMMAND ${RSVG_CONVERT} --zoom 2 ${source} --output)
  elseif(path MATCHES "\\.sox$")
    bake(${stem}.wav DEPENDS ${source} ${BAKE_TOOLS}/effect.sh COMMAND ${BAKE_TOOLS}/effect.sh ${source})
  elseif(path MATCHES "\\.abc$")
    bake(${stem}.wav DEPENDS ${source} ${BAKE_TOOLS}/music.sh COMMAND ${BAKE_TOOLS}/music.sh ${SOUND_FONT} ${source})
  endif()
endforeach()

file(GLOB tables CONFIGURE_DEPENDS ${CONTENT_DIR}/tables/*.csv)
bake(Data/data DEPENDS pack-tables ${tables} COMMAND pack-tables ${CONTENT_DIR}/tables)

bake(Fonts/Latin.otf DEPENDS ${LATIN_FONT} COMMAND cp ${LATIN_FONT})
bake(Fonts/Cjk.ttc DEPENDS ${CJK_FONT} COMMAND cp ${CJK_FONT})

add_custom_target(content ALL DEPENDS ${BAKED_FILES})

# Removing a source configures the build again, which is when its baked file goes too.
file(GLOB_RECURSE stale ${BAKED_DIR}/*)
list(REMOVE_ITEM stale ${BAKED_FILES})
if(stale)
  file(REMOVE ${stale})
endif()
