/*
 * Supplies what several sales reports share: the captions of a printed selection, the month
 * headings and parameters of a run, and two maps from the names a selection condition carries to
 * the SQL columns behind them. RealizMenesuVirsraksti fills the form and RealizParametri the
 * dataset, so one run gives both the same period. Nothing here keeps state between calls apart
 * from the constant caption table.
 */
#include "reports/goods/RealizIzkartojums.h"

#include "reports/goods/RealizPrecGrupDati.h"

#include <QDateTime>

// Built on the first call and kept until the program ends, so a caller may hold the reference. The
// captions contain letters outside Latin-1, such as ļ and č.
const std::vector<std::pair<const char*, const char*>>& RealizAtlasesEtiketes() {
    static const std::vector<std::pair<const char*, const char*>> etiketes = {
        {"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
        {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
        {"KlientuAtlase", "Klients(-i) :"},
        {"AgentuAtlase", "Aģents(i):"},
        {"PrecuGrupuAtlase", "Preču grupa (s):"},
        {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
        {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
        {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
        {"PrecuAtlase", "Prece (s):"}};
    return etiketes;
}

void RealizMenesuVirsraksti(rep::Report& r, bool nemtAtgriesanu, const QDate& no, const QDate& lidz,
                            int kolonnas) {
    r.element(QStringLiteral("lbAtgriesana"))->caption =
        nemtAtgriesanu ? QStringLiteral("Ņemt vērā atgriešanu") : QStringLiteral("Neņemt vērā atgriešanu");
    // The list has exactly kolonnas entries, empty after the last month, so the index below stays
    // in range and unused headings are blanked. November 2023 to January 2024 in four columns
    // gives 11.2023, 12.2023, 1.2024 and an empty text.
    const QStringList virsraksti = MenesuVirsraksti(no, lidz, kolonnas);
    for (int k = 0; k < kolonnas; ++k)
        r.element(QStringLiteral("MEN_%1TXT").arg(k + 1))->caption = virsraksti[k];
}

void RealizParametri(db::DataSet& ds, bool ariBezRealizacijas, const QDate& no, const QDate& lidz,
                     const db::Params& parametri) {
    ds.setParam(QStringLiteral("DATNO"), QDateTime(ariBezRealizacijas ? QDate(1900, 1, 1) : no, QTime(0, 0)));
    ds.setParam(QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(0, 0)));
    for (const auto& [nosaukums, vertiba] : parametri.items())
        ds.setParam(nosaukums, vertiba);
}

db::ColumnList RealizRinduKolonnas() {
    db::ColumnList k;
    // The client is known here only as N_KLIENT.ISN, so a query using this map has to join
    // N_KLIENT.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

db::ColumnList RealizKlientuKolonnas() {
    db::ColumnList k;
    // Department, client and agent appear twice because a condition may carry the bare or the
    // qualified name; both lead to the same O_PAVOUT column.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("O_PAVOUT.ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}
