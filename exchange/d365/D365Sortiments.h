#pragma once
#include <QString>

struct D365Vide;

// Which goods groups (GetCatSort) and goods items (GetItemSort) each department carries, at which
// level, into O_SORTIMENTS by department, key and kind; a level "-" removes the row. Both lists are
// asked over one change window, whose date moves only after both were written. 0 or -1.
int GetSortiments(D365Vide& v);
// The suppliers' order and delivery schedules into N_KLPASGRAF, matched by their D365_ID: an active
// one written, any other deleted; rows entered by hand (no D365_ID) never touched. 0 or -1.
int GetVENDGR(D365Vide& v);
// The regularity code of an answered text (0 for any text not known, as for "OnceAMonth").
int D365Regularitate(const QString& teksts);
