/*
 * Builds the query behind a goods stock card and keeps the running balance while its rows are
 * printed. PrecesKartinasSQL turns the table of movement kinds into one select each and joins them
 * into a single sorted list. PrecesKartinasGaita then takes the rows one at a time: Sakt clears
 * it, Rinda applies a row to the balance and the counters and returns the texts to print, and
 * Skaititajs gives the totals afterwards. Rinda relies on the query's order, because it compares a
 * row with the one before it to notice a new goods item or a further stock act.
 */
#include "Klasifikatori/preces/druka/PrecesKartinaDati.h"

#include <QStringList>

namespace {

// One kind of movement: its tables, columns and the column its department condition reads.
struct Kustiba {
    // A value of PrecesKartinasVeids, which Rinda and the counters switch on. It is also a sort
    // column: on one date receipts (1) come before issues (10), and a stock act (13) comes after
    // the documents whose result it replaces.
    int flag;
    const char* datums;   // date column, also the period's
    const char* klients;  // partner expression
    const char* iepCena;  // purchase-price column
    const char* pardCena; // sale-price column
    // Serves both as the ISNODALA column of the row and as the column compared with the selected
    // department.
    const char* nodala;   // department whose stock the line moves
    const char* nodala2;  // the other department of a transfer
    const char* nelegaliz;
    const char* no;       // FROM and joins
    const char* prece;    // the line's goods column
    const char* rinda;    // the line's key
    const char* nr;       // document number
    const char* papildus; // further condition, or ""
};

// The texts go into the SQL as they stand, so none may hold a per cent sign followed by a digit,
// which arg would take for a place marker. A transfer line matches two entries, 11 for the
// department it leaves and 2 for the one it enters; with every department selected it is listed
// twice and cancels out in the balance.
const Kustiba Kustibas[] = {
    {1, "O_PAVADZ.DAT_SANEM", "N_KLIENT.GNOS", "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)",
     "O_PRECE.PARD_CENA", "O_PAVADZ.ISNODALA", "0", "O_PAVADZ.NELEGALIZ",
     "O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
     "O_PAVADZ.ISKLIENT JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE",
     "O_PRECE.ISPRECE", "O_PRECE.ISN", "O_PAVADZ.NR_PAVADZ", ""},
    {13, "O_PRATL_PAV.DATUMS", "N_DEPART.GNOS", "O_PRATL_PRC.IEP_CENA", "O_PRATL_PRC.PARD_CENA",
     "O_PRATL_PAV.ISNODALA", "0", "O_PRATL_PAV.NEAPSTIPR",
     "O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PRC.ISPRATLPAV = O_PRATL_PAV.ISN LEFT JOIN N_DEPART ON "
     "N_DEPART.ISN = O_PRATL_PAV.ISNODALA JOIN N_KLPREC ON N_KLPREC.ISN = O_PRATL_PRC.ISPRECE",
     "O_PRATL_PRC.ISPRECE", "O_PRATL_PRC.ISN", "O_PRATL_PAV.NR_PAVADZ", ""},
    {11, "O_PARPAV.DATUMS", "N_DEPART.GNOS", "O_PARPRC.CENA",
     "O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)", "O_PARPAV.ISNODALANO", "O_PARPAV.ISNODALAUZ",
     "O_PARPAV.NELEGALIZ",
     "O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN LEFT JOIN N_DEPART ON N_DEPART.ISN = "
     "O_PARPAV.ISNODALANO JOIN N_KLPREC ON N_KLPREC.ISN = O_PARPRC.ISPRECE",
     "O_PARPRC.ISPRECE", "O_PARPRC.ISN", "O_PARPAV.NR_PAVADZ", ""},
    {2, "O_PARPAV.DATUMS", "N_DEPART.GNOS", "O_PARPRC.CENA",
     "O_PARPRC.PARD_CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100)", "O_PARPAV.ISNODALAUZ", "O_PARPAV.ISNODALANO",
     "O_PARPAV.NELEGALIZ",
     "O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN LEFT JOIN N_DEPART ON N_DEPART.ISN = "
     "O_PARPAV.ISNODALAUZ JOIN N_KLPREC ON N_KLPREC.ISN = O_PARPRC.ISPRECE",
     "O_PARPRC.ISPRECE", "O_PARPRC.ISN", "O_PARPAV.NR_PAVADZ", ""},
    {10, "O_PAVOUT.DATUMS", "N_KLIENT.GNOS", "O_PRCOUT.IEP_CENA",
     "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100)",
     "O_PAVOUT.ISNODALA", "0", "O_PAVOUT.NELEGALIZ",
     "O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
     "O_PAVOUT.ISKLIENT JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE",
     "O_PRCOUT.ISPRECE", "O_PRCOUT.ISN", "O_PAVOUT.NR_PAVADZ", ""},
    {12, "O_ATGPAV.DATUMS", "N_KLIENT.GNOS", "O_ATGPRC.CENA", "O_ATGPRC.IEP_CENA", "O_ATGPAV.ISNODALA", "0",
     "O_ATGPAV.NELEGALIZ",
     "O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
     "O_ATGPAV.ISKLIENT JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE",
     "O_ATGPRC.ISPRECE", "O_ATGPRC.ISN", "O_ATGPAV.NR_PAVADZ", " AND O_ATGPAV.FROM_WHAT = 1"},
    {3, "O_ATGPAV.DATUMS", "N_KLIENT.GNOS", "O_ATGPRC.IEP_CENA",
     "O_ATGPRC.CENA*(1+COALESCE(O_ATGPRC.NODOKLIS,0)/100)", "O_ATGPAV.ISNODALA", "0", "O_ATGPAV.NELEGALIZ",
     "O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
     "O_ATGPAV.ISKLIENT JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE",
     "O_ATGPRC.ISPRECE", "O_ATGPRC.ISN", "O_ATGPAV.NR_PAVADZ", " AND O_ATGPAV.FROM_WHAT = 2"},
    {7, "O_PARCPV.DATUMS", "N_DEPART.GNOS", "O_PARCPR.CENA_NO", "O_PARCPR.CENA_UZ", "O_PARCPV.ISNODALA", "0",
     "O_PARCPV.NELEGALIZ",
     "O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = O_PARCPV.ISN LEFT JOIN N_DEPART ON N_DEPART.ISN = "
     "O_PARCPV.ISNODALA JOIN N_KLPREC ON N_KLPREC.ISN = O_PARCPR.ISPRECE",
     "O_PARCPR.ISPRECE", "O_PARCPR.ISN", "O_PARCPV.NR_PAVADZ",
     " AND (O_PARCPV.PZ_VEIDS IS NULL OR O_PARCPV.PZ_VEIDS = 0)"},
    {14, "O_PASPAV.DATUMS", "N_KLIENT.GNOS", "0",
     "O_PASPRC.CENA*(1+COALESCE(O_PASPRC.NODOKLIS,0)/100)*(1+COALESCE(O_PASPRC.ATLAIDE,0)/100)",
     "O_PASPAV.ISNODALA", "0", "O_PASPAV.NELEGALIZ",
     "O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
     "O_PASPAV.ISKLIENT JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE",
     "O_PASPRC.ISPRECE", "O_PASPRC.ISN", "O_PASPAV.NR_PAVADZ", ""},
};

} // namespace

QString PrecesKartinasSQL(const PrecesKartinasAtlase& a) {
    QStringList selects;
    for (const Kustiba& k : Kustibas) {
        // The quantity column has the same name in each line table, so the table is taken from the
        // goods column: O_PRECE.ISPRECE gives O_PRECE.DAUDZUMS.
        const QString daudzums =
            QString::fromLatin1(k.prece).section(QLatin1Char('.'), 0, 0) + QStringLiteral(".DAUDZUMS");
        // The casts give text and price columns one type across the selects, as a union needs. The
        // first arg call fills %1 to %9, the second the markers that remain, %10 to %14. The final
        // ORDER BY counts columns by position (4 ARTIKULS, 2 DATUMS, 3 FLAG, 13 ISN), so adding or
        // moving a column here means changing those numbers too.
        QString s =
            QStringLiteral(
                "SELECT CAST(N_KLPREC.GNOS AS VARCHAR(250)) AS PRECE, %1 AS DATUMS, %2 AS FLAG, "
                "CAST(N_KLPREC.ARTIKULS AS VARCHAR(30)) AS ARTIKULS, CAST(%3 AS VARCHAR(250)) AS "
                "KLIENTS, CAST(%4 AS DOUBLE PRECISION) AS IEP_CENA, CAST(%5 AS DOUBLE PRECISION) AS "
                "DAUDZUMS, CAST(%6 AS DOUBLE PRECISION) AS PARD_CENA, CAST(%7 AS VARCHAR(30)) AS "
                "NR_PAVADZ, %8 AS ISPRECE, %9 AS ISNODALA, %10 AS ISNODALA2, %11 AS ISN, CAST(%12 AS "
                "VARCHAR(1)) AS NELEGALIZ, CAST(N_KLPREC.NERIEPCENUUSER AS VARCHAR(1)) AS "
                "NERIEPCENUUSER FROM %13 WHERE %1 BETWEEN :DATNO AND :DATLIDZ%14")
                .arg(QString::fromLatin1(k.datums), QString::number(k.flag), QString::fromLatin1(k.klients),
                     QString::fromLatin1(k.iepCena), daudzums, QString::fromLatin1(k.pardCena),
                     QString::fromLatin1(k.nr), QString::fromLatin1(k.prece), QString::fromLatin1(k.nodala))
                .arg(QString::fromLatin1(k.nodala2), QString::fromLatin1(k.rinda),
                     QString::fromLatin1(k.nelegaliz), QString::fromLatin1(k.no),
                     QString::fromLatin1(k.papildus));
        // The placeholder is in the query just when the key is not 0, so the caller binds NODALA
        // and PRECE under the same condition.
        if (a.nodala != 0) s += QStringLiteral(" AND %1 = :NODALA").arg(QString::fromLatin1(k.nodala));
        if (a.prece != 0) s += QStringLiteral(" AND %1 = :PRECE").arg(QString::fromLatin1(k.prece));
        selects << s;
    }
    // each row carries its own kind and line key, so no two selects can give one row twice: UNION ALL
    // returns what UNION would without sorting every column of every row to find duplicates
    return selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 4, 2, 3, 13");
}

// Pads to ten characters with three decimals: 8 becomes five blanks and 8.000. A longer number
// widens the text and is not cut.
QString KartinasSkaitlis(double v) {
    return QString::asprintf("%10.3f", v);
}

namespace {
// Maps a FLAG to its index in m_skait. Orders (14) and unknown kinds give -1, which both users of
// this function must test before indexing.
int skaititajaVieta(int flag) {
    switch (flag) {
    case KartSanemsana:
        return 0;
    case KartParvUz:
        return 1;
    case KartAtgrNoPirceja:
        return 2;
    case KartParcenosana:
        return 3;
    case KartIzrakstisana:
        return 4;
    case KartParvNo:
        return 5;
    case KartAtgrPiegadatajam:
        return 6;
    case KartAtlikums:
        return 7;
    default:
        return -1;
    }
}
} // namespace

// To be called before each run, or the totals of the previous run would be carried on. The key 0
// stands for no goods item yet, so the first row with a real key fetches its opening balance.
void PrecesKartinasGaita::Sakt() {
    m_atlikums = 0;
    m_skait.fill(0);
    m_prece = 0;
    m_flag = -1;
    m_datums = QDateTime(QDate(1000, 1, 1), QTime(0, 0));
}

double PrecesKartinasGaita::Skaititajs(int flag) const {
    const int i = skaititajaVieta(flag);
    return i < 0 ? 0 : m_skait[size_t(i)];
}

// Rows of one goods item must arrive together, since each change of key drops the balance and
// fetches an opening one again.
PrecesKartinasGaita::Izvade PrecesKartinasGaita::Rinda(int prece, int nodala, int flag, double daudzums,
                                                       const QDateTime& datums, const QDate& no) {
    Izvade iz;
    if (prece != m_prece) {
        // The opening balance is that of the day before the period: for a period from 1 March it
        // is the close of the last day of February. Without a balance function the card starts
        // from 0.
        m_atlikums = m_sakums ? m_sakums(prece, nodala, no.addDays(-1)) : 0;
        m_prece = prece;
        // Trimmed here because the text stands ahead of the balance. With an opening 5 and a
        // receipt of 3 the column reads "Sāk.atl.=5.000", then 8.000 in its padded form.
        iz.atlikums = QStringLiteral("Sāk.atl.=") + KartinasSkaitlis(m_atlikums).trimmed() + QLatin1Char(' ');
    }
    switch (flag) {
    case KartSanemsana:
        m_atlikums += daudzums, iz.operacija = QStringLiteral("Saņemšana");
        break;
    case KartParvUz:
        m_atlikums += daudzums, iz.operacija = QStringLiteral("Pārv. +");
        break;
    case KartAtgrNoPirceja:
        m_atlikums += daudzums, iz.operacija = QStringLiteral("Atgr.+");
        break;
    // A change of price moves no stock, so the quantity goes to the counter and the balance stays.
    case KartParcenosana:
        iz.operacija = QStringLiteral("Pārcen.");
        break;
    case KartIzrakstisana:
        m_atlikums -= daudzums, iz.operacija = QStringLiteral("Izrakst.");
        break;
    case KartParvNo:
        m_atlikums -= daudzums, iz.operacija = QStringLiteral("Pārv. -");
        break;
    case KartAtgrPiegadatajam:
        m_atlikums -= daudzums, iz.operacija = QStringLiteral("Atgr.-");
        break;
    // For one goods item with a balance of 8, two successive acts of the same datums with 6 and 2
    // leave 8: the 6 replaces the old balance and the 2 is added to it.
    case KartAtlikums:
        // acts of one day add up; the first act of a day replaces what the documents gave
        if (m_flag == KartAtlikums && m_datums == datums)
            m_atlikums += daudzums;
        else
            m_atlikums = daudzums;
        iz.operacija = QStringLiteral("Atlikums");
        break;
    // An order is not yet a movement of stock: it is marked for printing in red, changes no
    // balance and has no counter.
    case KartPasutijums:
        iz.operacija = QStringLiteral("Pasūt.");
        iz.sarkans = true;
        break;
    default:
        break;
    }
    // Counters add the quantity as it stands in the row, with no sign for outgoing kinds, and run
    // on across goods items until Sakt.
    if (const int i = skaititajaVieta(flag); i >= 0) m_skait[size_t(i)] += daudzums;
    // Appended, not assigned, so that an opening balance written above stays in front. An order
    // row shows no running balance, though it still shows the opening one if it is the item's
    // first row.
    if (flag != KartPasutijums) iz.atlikums += KartinasSkaitlis(m_atlikums);
    // Stored after the switch, because the stock act case needs the kind and date of the row
    // before.
    m_flag = flag;
    m_datums = datums;
    return iz;
}
