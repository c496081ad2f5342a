// Writes a table in its stored form: one row a line, CRLF, and every repeated string once in `com_tab`.
#pragma once

#include <string>

#include "common/table/ConfigTable.h"

namespace palace {

/// No value changes. Strings keep the escapes that they were written with, a field written twice stays so, and shared
/// strings keep their order, so that an edit touches as few lines as it can.
std::string storedForm(const ConfigTable& table);

}  // namespace palace
