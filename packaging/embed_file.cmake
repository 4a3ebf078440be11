# cmake -DINPUT=FILE -DOUTPUT=HEADER -DNAME=IDENTIFIER -P embed_file.cmake
# Writes HEADER holding FILE's bytes as `inline constexpr unsigned char NAME[]`.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Written by packaging/embed_file.cmake from ${NAME}'s file.\n#pragma once\n\n"
     "inline constexpr unsigned char ${NAME}[] = {\n${bytes}\n};\n")
