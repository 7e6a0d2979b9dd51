# cmake -DOUTPUT=file.h -DNAME=kConstant -DSOURCES="a;b;..." -P SourceHash.cmake
# Writes a header holding one string constant: the SHA-256 of the sources' names and
# contents. The header is rewritten only when the hash changes, so its users
# recompile only then.
set(text "")
foreach(source IN LISTS SOURCES)
  file(READ ${source} contents)
  get_filename_component(name ${source} NAME)
  string(APPEND text "${name}\n${contents}\n")
endforeach()
string(SHA256 hash "${text}")
set(header "#pragma once\n// Generated at build time: a hash of the code that makes what the cache keeps.\ninline constexpr const char* ${NAME} = \"${hash}\";\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL header)
  file(WRITE ${OUTPUT} "${header}")
endif()
