#pragma once

#include <string>
#include <string_view>

/// What a stranger sent, as the log shows it: quoted and escaped, and cut after its first few letters, so that a line
/// stays short whatever came.
std::string LogText(std::string_view text);
