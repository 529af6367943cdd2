#pragma once
#include "common/data/SesijasVide.h"

#include <QDateTime>
#include <functional>

class LoguRegistrs;
class QWidget;

// This library's windows: the cost-price assignment on its menu row, and the report of the lines
// without a purchase price, which the goods reports hub and the cost-price window open through the
// hub's opener slot, on the session `sesija` gives when they are opened.
void RegistretPasizmaksasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija);
// The daily automatic cost-price run: gets the window, shows it and runs on the clock given; true
// when a run went through.
bool PasizmaksasAutomatiskiPieskirt(QWidget* owner, const SesijasVide& s,
                                    std::function<QDateTime()> pulkstenis);
