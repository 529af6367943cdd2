#pragma once
#include "documents/apmaksas/ApmaksuDati.h"
#include "platform/core/Rounding.h"

// The payment register's list: filter, order and pages of 1000 payments.
inline constexpr int ApmaksuLapa = 1000;

struct ApmaksuFiltrs {
    bool visiDatumi = true;
    QDate no, lidz;
    QString numurs;
    db::Condition nodalas, klienti, agenti; // on ISNODALA, ISKLIENT, ISAGENTS of the payment
    int apstiprinajums = 0;                 // 0 all, 1 approved only, 2 unapproved only
    bool tikaiArParpalikumu = false;
    bool visiVeidi = true;
    int veids = -1;
};

// What the logged-in user may see.
struct ApmaksuLietotajs {
    bool tikaiApstiprinatas = false;
    QString nodalas; // comma list; shorter than two characters: every department
};

// The ORDER BY clause of a stored order text: a column of the list with a direction, or the default.
QString ApmaksuKartiba(const QString& teksts);
// The order text after a click on a column title.
QString NakamaApmaksuKartiba(const QString& lauks, const QString& bija);
// The filter's and the user's conditions on O_APMAKS, joined by AND (empty: none), with their values.
SqlTeksts ApmaksuNosacijumi(const ApmaksuFiltrs& f, const ApmaksuLietotajs& u);
SqlTeksts ApmaksuSarakstaSql(const ApmaksuFiltrs& f, const ApmaksuLietotajs& u, const QString& kartiba,
                             int lapa);
// Payments drawn in the overpayment colour.
inline bool IrParpalikumaKrasa(double parpalikums) {
    return core::moneyCents(parpalikums) > 1;
}
