# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ source that defines EmbeddedResource (HeadlessResources.h) over the files in FILES, each
# known by its name. Run at build time with cmake -P, so that a changed picture makes the source again.
set(ENTRIES "")
set(ARRAYS "")
set(INDEX 0)
# Sixteen bytes a line (CMake's expressions have no counted repetition).
string(REPEAT "0x..," 16 LINE)
foreach(FILE ${FILES})
    get_filename_component(NAME ${FILE} NAME)
    file(READ ${FILE} HEX HEX)
    string(LENGTH "${HEX}" DIGITS)
    math(EXPR SIZE "${DIGITS} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${HEX}")
    string(REGEX REPLACE "(${LINE})" "\\1\n    " BYTES "${BYTES}")
    string(APPEND ARRAYS "const uint8_t File${INDEX}[${SIZE}] = {\n    ${BYTES}\n};\n")
    string(APPEND ENTRIES "    if (Name == \"${NAME}\")\n        return {File${INDEX}, File${INDEX} + ${SIZE}};\n")
    math(EXPR INDEX "${INDEX} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Made by EmbedResources.cmake from the project's res/ folder; not to be edited.
#include \"HeadlessResources.h\"

namespace {

${ARRAYS}
} // namespace

std::vector<uint8_t> EmbeddedResource(const std::string& Name)
{
${ENTRIES}    return {};
}
")
