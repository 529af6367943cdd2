#pragma once

class LoguRegistrs;

// This library's windows whose texts the localisation editor collects: the builder window (the main
// menu opens its sixteen data sets through BrivasFormasLogs of app/Logi.h).
void RegistretBrevnikLogus(LoguRegistrs& r);
