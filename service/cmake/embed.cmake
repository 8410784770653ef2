# Writes a C++ source that holds one data file as a string_view, so the
# executable carries its contracts and needs no path at run time.
# Inputs: INPUT, OUTPUT, SYMBOL.
file(READ "${INPUT}" content)
string(FIND "${content}" ")velmora_embed\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the embed delimiter")
endif()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; do not edit.\n#include <string_view>\nnamespace velmora::embedded {\nextern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL} = R\"velmora_embed(${content})velmora_embed\";\n}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
