#pragma once
#include "common/rakstitaji/RakstitajuPamats.h"

// What the header and the line saves of transfers share: an edited row written through its fixed
// column list, and the change list of its "L" row taken before that.
void ParvAtjaunot(const QString& tabula, int isn, const rakstitaji::Kolonnas& kolonnas);
QString ParvIzmainas(const QString& tabula, int isn, const rakstitaji::Kolonnas& kolonnas);
