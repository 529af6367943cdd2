#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The month columns of the sales-by-months reports: the captions of the period's months ("7.2023",
// "12.2023", "1.2024"; empty past the period) and the column of a date (-1 before the period's
// first month or past the last column).
QStringList MenesuVirsraksti(const QDate& no, const QDate& lidz, int kolonnas);
int MenesaKolonna(const QDate& datums, const QDate& no, int kolonnas);

// A key list handed to a form as an option (integers); core::Error for anything that is no whole number.
std::vector<qint64> AtslegasNoOpcijas(const QVariant& vertiba);

// A statement with its parameters, for a form's query.
struct RealizSql {
    QString teksts;
    db::Params parametri;
};
// Adds a condition's parameters to a statement's.
void PievienotParametrus(db::Params& p, const db::Params& no);

// The departments a by-departments report runs for: the selected ones in the tree's order, or, when
// none is selected, the tree's first department alone.
std::vector<qint64> NodaluBloki(const std::vector<qint64>& koks, const std::vector<qint64>& iezimetas);

// Sales by goods groups and months over the sales-rows procedures.
struct RealizPrecGrupPieprasijums {
    int Grupesana = 0;      // 0 a line per goods item, 1 per goods group
    int AtskaitesVeids = 0; // 0 quantity, 1 purchase, 2 sales with VAT, 3 litres, 4 sales without VAT
    int Kartosana = 0;
    bool NemtAtgriesanu = false, KartotPecGalaSummas = false;
    // Conditions on ISNODALA, ISPRGRUPA, ISPRECE, N_KLPREC.ISPAPILDGRUP1..3, ISKLIENT or ISPRKLIENT,
    // ISKLGRUPA, MY_PROC.ISAGENTS or N_KLIENT.ISKLAGENTS.
    db::Condition NodaluWhere, PrecuGrupuWhere, PrecuWhere, Papild1GrupuWhere, Papild2GrupuWhere,
        Papild3GrupuWhere, KlientuWhere, KlGrupuWhere, AgentuWhere;
    // With the order by the period total: one statement per department, bound by key.
    std::vector<qint64> Nodalas;
};
// Without ORDER BY; the period is bound as DATNO and DATLIDZ by the caller.
RealizSql RealizPrecGrupSql(const RealizPrecGrupPieprasijums& p);
QString RealizPrecGrupOrderBy(const RealizPrecGrupPieprasijums& p);

// Received, sold and balances by months, built from the documents.
struct IzrSanAtlikPieprasijums {
    int Grupesana = 0;      // 0 goods item lines, 1 goods group lines
    int AtskaitesVeids = 1; // 1 lines only, 2 goods item lines inside goods group sections
    int Apstiprinasana = 0; // 0 all, 1 approved only, 2 unapproved only
    bool NemtAtgriesanu = false;
    // Conditions on ISNODALA (the document's), ISPRGRUPA, ISPRECE, N_KLPREC.ISPAPILDGRUP1..3,
    // ISKLIENT or ISPRKLIENT, ISKLGRUPA; the agents on the sales, returns and receipts headers
    // (O_PAVOUT / O_ATGPAV / O_PAVADZ.ISAGENTS) or N_KLIENT.ISKLAGENTS.
    db::Condition NodaluWhere, PrecuGrupuWhere, PrecuWhere, Papild1GrupuWhere, Papild2GrupuWhere,
        Papild3GrupuWhere, KlientuWhere, KlGrupuWhere, AgentuWhere, AgentuAtgrWhere, AgentuSanemWhere;
    std::vector<qint64> Nodalas; // the selected departments in the tree's order
};
RealizSql IzrSanAtlikSql(const IzrSanAtlikPieprasijums& p);
QString IzrSanAtlikOrderBy(const IzrSanAtlikPieprasijums& p);
