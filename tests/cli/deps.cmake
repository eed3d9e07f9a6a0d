# The tool itself is run too: its exit status and standard input.
add_dependencies(test_${name} zolvek-balance)
target_compile_definitions(test_${name} PRIVATE
  ZOLVEK_BALANCE_PATH="$<TARGET_FILE:zolvek-balance>")
