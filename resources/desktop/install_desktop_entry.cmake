# Run by `cmake --install`: writes the desktop entry naming the launcher under the prefix
# being installed into, which may differ from the configured one, and installs it.
# Expects ZELVO_DESKTOP_IN and ZELVO_DESKTOP_OUT.
set(launcher "${CMAKE_INSTALL_PREFIX}/bin/zelvo")
# The Exec line quotes the launcher, so that a prefix with spaces works. Inside the quotes
# ", `, $ and \ take a backslash; then, as in every string value of the file, each
# backslash is written twice; and % stands for itself only doubled.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${launcher}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(ZELVO_EXEC "\"${quoted}\"")
configure_file("${ZELVO_DESKTOP_IN}" "${ZELVO_DESKTOP_OUT}" @ONLY)
file(INSTALL "${ZELVO_DESKTOP_OUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
