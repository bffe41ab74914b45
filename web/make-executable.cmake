# Turns an Emscripten build for node into a program that runs by its path:
#   cmake -DIN=<file.js> -DOUT=<program> -P make-executable.cmake
file(READ "${IN}" script)
file(WRITE "${OUT}" "#!/usr/bin/env node\n${script}")
file(CHMOD "${OUT}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
