# Run by `cmake --install`: writes the systemd user unit naming zelvo-cli under the prefix
# being installed into, which may differ from the configured one, and installs it where
# systemd looks for a user's own units under that prefix (share/systemd/user; for
# ~/.local, ~/.local/share/systemd/user). Expects ZELVO_UNIT_IN and ZELVO_UNIT_OUT.
set(program "${CMAKE_INSTALL_PREFIX}/bin/zelvo-cli")
# ExecStart takes a quoted word: inside the quotes " and \ take a backslash; $ and %
# stand for themselves only doubled.
string(REGEX REPLACE "([\"\\\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "$" "$$" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(ZELVO_EXEC "\"${quoted}\"")
configure_file("${ZELVO_UNIT_IN}" "${ZELVO_UNIT_OUT}" @ONLY)
file(INSTALL "${ZELVO_UNIT_OUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/systemd/user")
