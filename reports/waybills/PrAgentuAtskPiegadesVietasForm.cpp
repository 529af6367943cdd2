/*
 * Prints one row per agent for the period: how many different delivery places the agent's waybills
 * went to, their sums with and without VAT, and the gross weight of the goods. The database does
 * all the counting and summing in a single statement, so the form only lays out columns, sets the
 * title and supplies the selection. Its clause is built with a column list of its own.
 */
#include "reports/waybills/PrAgentuAtskPiegadesVietasForm.h"

#include "common/data/Valodas.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

TPrAgentuAtskPiegadesVietas::TPrAgentuAtskPiegadesVietas(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrAgentuAtskPiegadesVietas"),
                          QStringLiteral("AĢENTU PIEGĀDES VIETAS")) {
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i) pie zovade :"}},
                 nullptr);
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // Sets no sum name, so these columns ask for no total in the summary band.
    const auto skaitlis = [](const char* virsraksts, const char* lauks, double platums, const char* maska) {
        return rep::Column{.caption = QString::fromUtf8(virsraksts),
                           .field = QString::fromLatin1(lauks),
                           .width = platums,
                           .align = Qt::AlignRight,
                           .mask = QString::fromLatin1(maska)};
    };
    const rep::Table t = rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                                         {{.caption = QStringLiteral("Aģents"),
                                           .field = QStringLiteral("AGENTS"),
                                           .width = 82,
                                           .stretch = true},
                                          skaitlis("Unikālo adrešu skaits", "AdresuSkaits", 24, "0"),
                                          skaitlis("Summa bez PVN", "SummaBezPVN", 26, "0.00"),
                                          skaitlis("Summa ar PVN", "SummaArPVN", 26, "0.00"),
                                          skaitlis("Brutto svars", "BruttoSvars", 26, "0.000")},
                                         stils);
    // The captions are changed after the columns are built, through the parts addColumns returns;
    // a column may come without a caption, hence the check.
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
}

void TPrAgentuAtskPiegadesVietas::Sagatavot() {
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrAgentuAtskPiegadesVietas"), QStringLiteral("QuickRep1BeforePrint"),
                      QStringLiteral("AĢENTU PIEGĀDES VIETAS par laika periodu")) +
        QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
        DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
}

// A place is client and unit joined by a slash: client 15 with unit 3 is "15/3", without a unit
// "15/0", and the slash keeps 1/23 apart from 12/3. Two waybills to "15/3" count as one place, yet
// both add their sums. Weight comes from a subquery per waybill, because joining the lines would
// repeat the waybill's sums: a total of 100 with three lines would count as 300. Grouping by key
// as well as name keeps namesakes apart.
QString TPrAgentuAtskPiegadesVietas::VeidotVaicajumu(db::Params& p) const {
    // The conditions go into the inner select, where O_PAVOUT and N_KLIENT can be named; outside
    // it only D and N_AGENTS are visible. The agent condition is expected here under its full name
    // O_PAVOUT.ISAGENTS, as the list has no bare ISAGENTS, and a selection on a further column
    // needs its entry added.
    db::ColumnList k;
    k.add(QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"));
    // One pass over the waybills: each carries its place and its goods' gross weight, and the agents'
    // rows count the distinct places (a waybill without an agent counts nowhere).
    return QStringLiteral(
               "SELECT N_AGENTS.GNOS AGENTS, D.ISAGENTS, COUNT(DISTINCT D.VIETA) ADRESUSKAITS, "
               "CAST(SUM(D.BEZPVNSUMMA) AS DOUBLE PRECISION) SUMMABEZPVN, "
               "CAST(SUM(D.KOPSUMMA) AS DOUBLE PRECISION) SUMMAARPVN, "
               "CAST(SUM(D.BRUTO) AS DOUBLE PRECISION) BRUTTOSVARS FROM ("
               "SELECT O_PAVOUT.ISAGENTS, CAST(O_PAVOUT.ISKLIENT AS VARCHAR(12)) || '/' || "
               "CAST(COALESCE(O_PAVOUT.ISKLSTRV, 0) AS VARCHAR(12)) VIETA, "
               "COALESCE(O_PAVOUT.KOPSUMMA, 0) KOPSUMMA, COALESCE(O_PAVOUT.BEZPVNSUMMA, 0) BEZPVNSUMMA, "
               "(SELECT COALESCE(SUM(R.DAUDZUMS * COALESCE(K.BRUTOSVARS, 0)), 0) FROM O_PRCOUT R "
               "JOIN N_KLPREC K ON R.ISPRECE = K.ISN WHERE R.ISPAVOUT = O_PAVOUT.ISN) BRUTO "
               "FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
               "WHERE O_PAVOUT.ISAGENTS IS NOT NULL AND O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere}, k, QStringLiteral("ATL"),
                       p) +
           QStringLiteral(") D JOIN N_AGENTS ON D.ISAGENTS = N_AGENTS.ISN "
                          "GROUP BY N_AGENTS.GNOS, D.ISAGENTS ORDER BY N_AGENTS.GNOS, D.ISAGENTS");
}
