# Fails when a catalogue lacks a translation of a text the sources mark, or holds one
# the sources no longer have: run by ctest (translations_cover_every_text) on copies,
# so the catalogues themselves are never touched.
#   cmake -DLUPDATE=... -DOPTIONS="<lupdate's options, space-separated>" -DSOURCES=<list file>
#         -DWORK=<folder> -DCATALOGUES="a.ts;b.ts" -P translations/check.cmake
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(catalogue IN LISTS CATALOGUES)
  get_filename_component(name ${catalogue} NAME)
  file(READ ${catalogue} before)
  file(COPY ${catalogue} DESTINATION ${WORK})
  execute_process(
    COMMAND ${LUPDATE} ${options} @${SOURCES}
            -ts ${WORK}/${name}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${WORK}/${name} after)
  string(REGEX MATCHALL "<source>[^<]*(<byte[^>]*>[^<]*)*</source>[ \n]*<translation type=\"unfinished\""
         missing "${after}")
  foreach(entry IN LISTS missing)
    string(REGEX REPLACE "</?source>|<translation.*|<byte[^>]*>" "" text "${entry}")
    string(STRIP "${text}" text)
    string(APPEND failures "  ${name}: no translation of \"${text}\"\n")
  endforeach()
  if(NOT before STREQUAL after AND NOT missing)
    string(APPEND failures "  ${name}: out of date with the sources (texts gone or moved); "
                           "run the quiffle_update_translations target\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The catalogues do not match the sources:\n${failures}")
endif()
