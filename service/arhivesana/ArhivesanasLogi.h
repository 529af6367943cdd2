#pragma once
#include "common/data/SesijasVide.h"

#include <QDateTime>
#include <functional>

class LoguRegistrs;
class QWidget;

// This library's windows: the backup's main-menu row and the window the localisation editor collects.
// `sesija` gives the window the signed-in session each time it is opened.
void RegistretArhivesanasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija);
// The shell timer's daily backup: the window (created hidden on first use) makes the backup without
// being shown; true when the archive was made.
bool ArhivesanaAutomatiski(QWidget* owner, const SesijasVide& s, std::function<QDateTime()> pulkstenis);
