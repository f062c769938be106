# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT, a C++ file that defines the std::string_view SYMBOL holding the text of INPUT.
file(READ "${INPUT}" content)
file(WRITE "${OUTPUT}" "#include <string_view>\nextern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL} = R\"embedded(${content})embedded\";\n")
