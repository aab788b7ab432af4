# Included from bench/CMakeLists.txt: the in-memory passes quiffle-cli is measured
# against. bench/cli_bench.sh times the CLI itself and puts the figures side by side.
add_executable(cli_bench ${CMAKE_CURRENT_LIST_DIR}/cli_bench.cpp)
target_link_libraries(cli_bench PRIVATE quiffle_core quiffle_options benchmark::benchmark)
