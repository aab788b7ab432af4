# The window program's catalogues, made with Qt Linguist's tools (Debian
# qt6-l10n-tools) and compiled into the window library under :/i18n. Included by
# ui/CMakeLists.txt once the platform, util and ui libraries exist.
#
#   cmake --build build --target quiffle_update_translations
# reads the texts marked for translation out of those libraries' sources into every
# translations/quiffle_<language>.ts; a translator then fills them in with Qt
# Linguist (or any editor) and the next build compiles them.

set(QUIFFLE_LANGUAGES de es fr ru)
find_program(QUIFFLE_LUPDATE lupdate HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
  /usr/lib/qt6/bin REQUIRED)
find_program(QUIFFLE_LRELEASE lrelease HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
  /usr/lib/qt6/bin REQUIRED)

set(quiffle_ts_folder ${PROJECT_SOURCE_DIR}/translations)
set(quiffle_qm_folder ${PROJECT_BINARY_DIR}/translations)

# The sources lupdate reads: those of the libraries the window's texts live in, and
# core's table of the English texts a window shows, listed in one file for its @list
# argument.
set(quiffle_translated_sources ${PROJECT_SOURCE_DIR}/core/text/englishtexts.h)
foreach(library quiffle_platform quiffle_worksheet_pages quiffle_util quiffle_ui)
  get_target_property(folder ${library} SOURCE_DIR)
  get_target_property(files ${library} SOURCES)
  foreach(file IN LISTS files)
    if(file MATCHES "\\.(cpp|h)$")
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${folder})
      list(APPEND quiffle_translated_sources ${file})
    endif()
  endforeach()
endforeach()
set(QUIFFLE_TRANSLATED_SOURCES_LIST ${quiffle_qm_folder}/sources.lst)
list(JOIN quiffle_translated_sources "\n" quiffle_source_lines)
file(CONFIGURE OUTPUT ${QUIFFLE_TRANSLATED_SOURCES_LIST} CONTENT "${quiffle_source_lines}\n")

# No source locations in the catalogues: they would change with every edit of a
# source and make every merge of two branches a conflict. Core, which has no Qt,
# marks its texts with a macro of its own that lupdate is told to read as Qt's.
set(QUIFFLE_LUPDATE_OPTIONS -silent -locations none -no-obsolete -no-ui-lines
    -tr-function-alias QT_TRANSLATE_NOOP+=QUIFFLE_TRANSLATE_NOOP)

set(quiffle_ts_files)
set(quiffle_qm_files)
foreach(language IN LISTS QUIFFLE_LANGUAGES)
  set(ts ${quiffle_ts_folder}/quiffle_${language}.ts)
  set(qm ${quiffle_qm_folder}/quiffle_${language}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${QUIFFLE_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Catalogue quiffle_${language}.qm")
  list(APPEND quiffle_ts_files ${ts})
  list(APPEND quiffle_qm_files ${qm})
endforeach()
qt_add_resources(quiffle_ui quiffle_translations PREFIX /i18n BASE ${quiffle_qm_folder}
  FILES ${quiffle_qm_files})

add_custom_target(quiffle_update_translations
  COMMAND ${QUIFFLE_LUPDATE} ${QUIFFLE_LUPDATE_OPTIONS} @${QUIFFLE_TRANSLATED_SOURCES_LIST}
          -ts ${quiffle_ts_files}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Texts of the sources into translations/quiffle_*.ts"
  VERBATIM)

if(BUILD_TESTING)
  # The tests' pseudo-translation: every text the sources mark, translated as itself
  # behind a marker, so that a text shown without the marker has missed translation.
  # Made from the sources themselves, so a text no catalogue holds yet is covered.
  set(QUIFFLE_PSEUDO_MARK "⟦")
  set(QUIFFLE_PSEUDO_QM ${quiffle_qm_folder}/quiffle_pseudo.qm)
  set(pseudo_ts ${quiffle_qm_folder}/quiffle_pseudo.ts)
  add_custom_command(OUTPUT ${QUIFFLE_PSEUDO_QM}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${pseudo_ts}
    COMMAND ${QUIFFLE_LUPDATE} ${QUIFFLE_LUPDATE_OPTIONS} @${QUIFFLE_TRANSLATED_SOURCES_LIST}
            -ts ${pseudo_ts}
    COMMAND ${QUIFFLE_LRELEASE} -silent -markuntranslated ${QUIFFLE_PSEUDO_MARK} ${pseudo_ts}
            -qm ${QUIFFLE_PSEUDO_QM}
    DEPENDS ${quiffle_translated_sources} ${QUIFFLE_TRANSLATED_SOURCES_LIST}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Pseudo-translation for the tests"
    VERBATIM)
  add_custom_target(quiffle_pseudo_translation DEPENDS ${QUIFFLE_PSEUDO_QM})

  # The options as one argument, taken apart again by the check.
  list(JOIN QUIFFLE_LUPDATE_OPTIONS " " quiffle_lupdate_options)
  add_test(NAME translations_cover_every_text
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${QUIFFLE_LUPDATE} "-DOPTIONS=${quiffle_lupdate_options}"
            -DSOURCES=${QUIFFLE_TRANSLATED_SOURCES_LIST} -DWORK=${quiffle_qm_folder}/check
            "-DCATALOGUES=${quiffle_ts_files}" -P ${quiffle_ts_folder}/check.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()
