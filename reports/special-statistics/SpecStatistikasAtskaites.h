#pragma once

class TAtskSpecStatistika;

// The print buttons of the hub's ordering, planning, forecast, department-turnover and gross-profit
// tabs: each checks its tab's inputs (saying why it stops), hands the tab's selection, period and
// options to its report form and previews it.
void btPrintPasutRealizSanemtsClick(TAtskSpecStatistika& h);
void btSagadePlanosanaClick(TAtskSpecStatistika& h);
void btPrintPrognozesanaClick(TAtskSpecStatistika& h);
void btPrintPardosanaBruttoClick(TAtskSpecStatistika& h);
void btApgrozZovadeGrupasNodalasClick(TAtskSpecStatistika& h);
