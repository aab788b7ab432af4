# Installs the package quiffle; python/CMakeLists.txt sets the quiffle_python_*
# variables just before. file(INSTALL) adds DESTDIR, as a Debian package's staging
# needs.
if(quiffle_python_dir STREQUAL "")
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(quiffle_python_dir lib/python3/dist-packages)
  else()
    set(quiffle_python_dir lib/python${quiffle_python_version}/dist-packages)
  endif()
endif()
set(package "${CMAKE_INSTALL_PREFIX}/${quiffle_python_dir}/quiffle")
file(INSTALL ${quiffle_python_files} DESTINATION "${package}")
file(INSTALL "${quiffle_python_module}" DESTINATION "${package}")
if(CMAKE_INSTALL_DO_STRIP AND quiffle_strip)
  get_filename_component(module_name "${quiffle_python_module}" NAME)
  execute_process(COMMAND "${quiffle_strip}" --strip-unneeded "$ENV{DESTDIR}${package}/${module_name}"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
