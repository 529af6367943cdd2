#pragma once
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"

#include <QDate>
#include <QString>

// What the hub hands the files of its balances, ABC, gross-profit and transfers tabs: the periods, the
// tab's options and the selection dialog's conditions on bare columns (ISNODALA, ISNODALAUZ, ISPRGRUPA,
// ISPRECE, ISKLIENT, ISPRKLIENT, ISKLGRUPA, ISPAPGRUP1, ISAGENTS, N_KLPREC.ISPAPILDGRUP1..3), which each
// query places on its own tables.
struct HubaFailuPieprasijums {
    QDate no, lidz;           // the hub's period; the realisation period of the orders report
    QDate pasutNo, pasutLidz; // the order period of the orders report
    bool atgriesana = true;   // returns count in the orders report
    bool neraditNeaktivas = true;
    bool kartotPecGrupas = false; // the selection's sort choice is "Pēc preču grupas"
    bool neraditIepCenu = false;  // the user may not see purchase prices: cost cells show "---"
    int cenasNr = 1;              // sale price 1..16 of the balances document
    int artikulaNr = 1;           // article column 1..6 of the balances document
    int apstiprinasana = 0;       // 0 all, 1 approved, 2 unapproved stock rows
    bool tikaiNeaktivas = false;  // the balances document lists inactive goods only
    db::Condition nodalas, nodalasUz, grupas, preces, klienti, piegadataji, klGrupas, klPapGrupas, agenti,
        papild1, papild2, papild3;
    // The departments of a user limited to some (ISNODALA); empty for everyone else.
    db::Condition lietotajaNodalas;
    QString nodaluTeksts, grupuTeksts;
};

// The selection part of a request from a tab's selection dialog.
void HubaFailuAtlase(HubaFailuPieprasijums& p, const TAtlasesRezultati& a);

namespace hubafaili {
// "---" in place of a cost for a user who may not see purchase prices.
inline const QString Maskets = QStringLiteral("---");
// The refusal when the file would need more columns than a CSV file takes; empty when it fits.
QString KolonnuLimits(int kolonnas);
// Department column names that stay apart: a name (cut to `garums` characters when given) that another
// department of the list shares, once cleaned as the writer cleans it, gets "_" and its key added.
QStringList AtskiriguNosaukumi(const QStringList& nosaukumi, const QVector<qint64>& atslegas, int garums,
                               QString (*tirs)(const QString&));
} // namespace hubafaili
