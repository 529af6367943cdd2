/*
 * Builds a journal of goods documents (receipts, sales, transfers between departments and returns
 * to suppliers) as one printed list grouped by kind, and exports the same rows. The chosen options
 * and conditions decide which kinds VeidotVaicajumu selects; each kind becomes one SELECT with the
 * same columns, and its number in FLAG follows the row from there on. Aprekinat then turns each
 * raw row into the rounded sums and ready texts. Both the columns laid out in the constructor and
 * EksportaRinda read those calculated fields, so paper and export agree. Options and conditions
 * therefore have to be set before the query text is built.
 */
#include "reports/waybills/PrPrecSanDokForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

#include <cmath>

namespace {

// Transfers and returns carry no payment term: the far date stands for none and prints empty.
const QDate SanDokBezTermina(3000, 1, 1);

// Gives an empty string for a null field, an invalid date and 30.12.1899, the day a zero date
// value stands for, so none of them prints as a real date.
QString SanDokDatums(const db::DataField& f) {
    const QDate d = f.asDateTime().date();
    // an empty date reads as day 0
    return f.isNull() || !d.isValid() || d == QDate(1899, 12, 30) ? QString()
                                                                  : d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The columns a selection condition of one document table may name.
db::ColumnList DokKolonnas(const QString& tabula) {
    db::ColumnList k;
    // These names resolve only where the query reads the given document table and also joins
    // N_KLIENT. The transfers join no client, so their part builds its own list instead of calling
    // this.
    k.add(QStringLiteral("ISNODALA"), tabula + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), tabula + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    return k;
}

// Returns a piece of WHERE text that starts with AND, so it can only follow an existing condition.
// Any choice but 1 and 2 gives an empty string and filters nothing.
QString SanDokReversais(int kokmat, const QString& tabula) {
    if (kokmat == 1) return QStringLiteral(" AND %1.PVN_REVERSS = 'T' ").arg(tabula);
    // The null test is needed because in SQL a null PVN_REVERSS compared with != gives unknown,
    // and documents that never had the mark set would drop out of the list.
    if (kokmat == 2)
        return QStringLiteral(" AND (%1.PVN_REVERSS != 'T' OR %1.PVN_REVERSS IS NULL) ").arg(tabula);
    return {};
}

// Here 2 leaves the marked documents out and 3 keeps only them, while 1 adds nothing because it
// concerns only the reverse VAT. Under 2, a null or blank mark counts as not marked.
QString SanDokAlkohols(int kokmat, const QString& tabula) {
    if (kokmat == 2)
        return QStringLiteral(" AND (%1.ALK_PZ != 'T' OR %1.ALK_PZ IS NULL OR %1.ALK_PZ = ' ') ").arg(tabula);
    if (kokmat == 3) return QStringLiteral(" AND (%1.ALK_PZ = 'T' AND %1.ALK_PZ IS NOT NULL) ").arg(tabula);
    return {};
}

} // namespace

// Lays the report out once: the heading labels, the calculated fields, the columns with their
// totals and the group per kind. The names given here are the link to the other methods: Sagatavot
// finds its two labels by name, and Aprekinat fills the calculated fields by name, so a renamed
// one must change in both places.
TPrPrecSanDok::TPrPrecSanDok(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrPrecSanDok"),
                          QStringLiteral("PREČU SAŅEMŠANAS DOKUMENTU REĢISTRĀCIJAS ŽURNĀLS")) {
    BezHronometra = false; // the run is timed
    AinavasGalva();
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    const double y = AtlasesJosla(QuickRep1, QRBand1,
                                  {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                                   {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                                   {"KlientuAtlase", "Klients(-i) :"},
                                   {"NodaluAtlaseUZ", "Nodaļa/Noliktava UZ (-s):"}},
                                  "shReversaisPVN");
    QRBand1->addLabel(QStringLiteral("shParvIepCenas"), 0, y, 80, 4, QString())->font =
        rep::defaultFont(8, true);
    // The band ends 5 below the selection lines, which leaves room for the label of height 4
    // placed at y.
    QRBand1->height = y + 5;

    // Every field that Aprekinat sets must be declared here first, the sums as numbers and the
    // texts with a length that holds the joined value, such as the client's name with its
    // registration number.
    for (const char* f : {"shKopSumma", "shPvnSumma", "shBezPVN", "PVNNeapliek", "PVNApliekami",
                          "AtlaidesSumma", "DabasAkciz"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShKlients"), db::FieldType::Text, 200);
    ReportSQL.addCalcField(QStringLiteral("NrSerija"), db::FieldType::Text, 50);
    ReportSQL.addCalcField(QStringLiteral("ApmLidzTeksts"), db::FieldType::Text, 10);
    ReportSQL.addCalcField(QStringLiteral("Darijums"), db::FieldType::Text, 40);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    const QString m = QStringLiteral("#0.00");
    const QFont treknais = rep::defaultFont(8, true);
    // Describes a sum column together with its footer total: the field shPvnSumma gets the sum
    // KopshPvnSumma. The mask given applies to the lines only, and the total keeps two decimals,
    // so the discount shows three decimals on a line and two in the footer.
    const auto summa = [&](const char* virsraksts, const char* lauks, double platums,
                           const QString& maska = QStringLiteral("#0.00")) {
        return rep::Column{.caption = QString::fromUtf8(virsraksts),
                           .field = QString::fromLatin1(lauks),
                           .width = platums,
                           .align = Qt::AlignRight,
                           .mask = maska,
                           .sum = QStringLiteral("Kop") + QString::fromLatin1(lauks),
                           .sumMask = m};
    };
    rep::Column arPvn = summa("Ar PVN apliekamo preču summa", "PVNApliekami", 17);
    arPvn.captionName = QStringLiteral("hdArPVN");
    rep::ColumnStyle stils;
    stils.captionHeight = 12;
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Nr. P.K"),
          .width = 9,
          .align = Qt::AlignRight,
          .captionName = QStringLiteral("lbNrPK")},
         {.caption = QStringLiteral("Ieraksta datums"),
          .field = QStringLiteral("DAT_SANEM"),
          .width = 16,
          .mask = QStringLiteral("dd.MM.yyyy")},
         {.caption = QStringLiteral("Darījuma partneris/Nodaļa/Reģ.Nr"),
          .field = QStringLiteral("ShKlients"),
          .width = 46,
          .stretch = true},
         {.caption = QStringLiteral("Pavaddokumenta Rēķina Dat."),
          .field = QStringLiteral("DAT_PAVADZ"),
          .width = 16,
          .mask = QStringLiteral("dd.MM.yyyy")},
         {.caption = QStringLiteral("Numurs/Sērija"),
          .field = QStringLiteral("NrSerija"),
          .width = 22,
          .stretch = true},
         {.caption = QStringLiteral("Iekš. Nr."), .field = QStringLiteral("INTERPAVNR"), .width = 14},
         summa("Ar PVN neapliek. preču summa", "PVNNeapliek", 17),
         arPvn,
         summa("Preču summa bez PVN", "shBezPVN", 17),
         summa("PVN summa", "shPvnSumma", 16),
         summa("Kopējā summa ar PVN", "shKopSumma", 17),
         summa("Tajā sk. atlaide bez PVN", "AtlaidesSumma", 16, QStringLiteral("#0.000")),
         summa("T.sk. dabas resursu un akcīzes nod.", "DabasAkciz", 17),
         {.caption = QStringLiteral("Apmaksāt līdz"), .field = QStringLiteral("ApmLidzTeksts"), .width = 16}},
        stils);
    // The captions are longer than their narrow columns, so they are allowed to grow; a column may
    // come without a caption, hence the test.
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // The first column names no field. Its running number is this element, placed at the column's
    // left edge with the same width of 9.
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 9, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 10, 1, 40, 4, QStringLiteral("Kopā :"))->font = treknais;

    // A new group starts when FLAG changes, so the rows must arrive sorted by FLAG first. Each
    // ordering in VeidotVaicajumu begins with that column; otherwise one kind would be split under
    // several headers.
    rep::Group* veids =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("FLAG")}, 5);
    veids->header()
        ->addLabel(QStringLiteral("lbDarijums"), 0, 0.5, 32, 4, QStringLiteral("Darījuma apraksts : "))
        ->font = treknais;
    veids->header()
        ->addField(QStringLiteral("GrDarijums"), 33, 0.5, 80, 4, QStringLiteral("Darijums"))
        ->font = treknais;
}

// Keeps the two department conditions that only the transfers use, the sending and the receiving
// side, and hands every other name to the base class.
void TPrPrecSanDok::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("NodalasNoWhere"))
        NodalasNoWhere = nosacijums;
    else if (loceklis == QLatin1String("NodalasUzWhere"))
        NodalasUzWhere = nosacijums;
    else
        TPavadzimjuAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// Returns false for a name it doesn't know, which tells the caller that the option was not taken
// here.
bool TPrPrecSanDok::SavaOpcija(const QString& n, const QVariant& v) {
    // A value outside 0 to 5 becomes 0, all kinds. This matters to VeidotVaicajumu: a number that
    // matched no part would leave it with an ORDER BY and no SELECT before it. KokmatAtlase is
    // stored as it comes, because each place that uses it copes with unexpected values.
    if (n == QLatin1String("KadasPZ"))
        KadasPZ = v.toInt() >= 0 && v.toInt() <= 5 ? v.toInt() : 0;
    else if (n == QLatin1String("KokmatAtlase"))
        KokmatAtlase = v.toInt();
    else if (n == QLatin1String("ParvIepCenas"))
        ParvIepCenas = v.toBool();
    else
        return false;
    return true;
}

// Writes the chosen filter and the transfer price basis into the heading. Both captions are set on
// every run, also to empty, so a report run again with other options doesn't keep the earlier
// text.
void TPrPrecSanDok::Sagatavot() {
    static const char* const reversais[] = {
        "", "Tikai ar reverso PVN", "Bez reversā PVN un alkohola(alus) pavadzīmēm",
        ("APSTIPRINĀTS ar LR Ministru Kabineta noteikumiem Nr 232 2004 gada 1. aprīlī.    Tikai "
         "alkohola(alus) pavadzīmes")};
    if (rep::Element* e = QuickRep1.element(QStringLiteral("shReversaisPVN")))
        e->caption = QString::fromUtf8(reversais[KokmatAtlase >= 0 && KokmatAtlase < 4 ? KokmatAtlase : 0]);
    if (rep::Element* e = QuickRep1.element(QStringLiteral("shParvIepCenas")))
        e->caption = ParvIepCenas ? QStringLiteral("Pārvietošana iepirkuma cenās") : QString();
}

// Builds one SELECT per chosen kind and joins them. The date limits stay as the parameters :DATNO
// and :DATLIDZ, the same in each part, while the selection conditions add theirs through p.
QString TPrPrecSanDok::VeidotVaicajumu(db::Params& p) const {
    // Every part names its columns alike, whichever part comes first; the two line sums ride along as
    // the last two columns (the order's positions count the first fifteen).
    static const char* const nosaukumi[] = {
        "ISN",         "KLIENTS",    "NR_PAVADZ", "DAT_SANEM", "DAT_PAVADZ", "KOPSUMMA",
        "BEZPVNSUMMA", "PVNSUMMA",   "APM_LIDZ",  "PZ_SERIJA", "FLAG",       "DABAS_RES",
        "AKCIZ_NOD",   "INTERPAVNR", "REGNR",     "NEAPL",     "ATLAIDE"};
    static const char* const tipi[] = {
        "INTEGER",          "VARCHAR(250)",     "VARCHAR(15)",      "DATE",        "DATE",
        "DOUBLE PRECISION", "DOUBLE PRECISION", "DOUBLE PRECISION", "DATE",        "VARCHAR(30)",
        "INTEGER",          "DOUBLE PRECISION", "DOUBLE PRECISION", "VARCHAR(10)", "VARCHAR(15)",
        "DOUBLE PRECISION", "DOUBLE PRECISION"};
    // Pairs each expression with the type and name at the same position, so a part must list
    // exactly 17 expressions in that order. The casts give literals such as '0' or ' ' the same
    // type as the real columns of the other parts, which the union needs.
    const auto kolonnas = [](const QStringList& izteiksmes) {
        QStringList k;
        for (qsizetype i = 0; i < izteiksmes.size(); ++i)
            k << QStringLiteral("CAST(%1 AS %2) %3")
                     .arg(izteiksmes[i], QString::fromLatin1(tipi[i]), QString::fromLatin1(nosaukumi[i]));
        return QStringLiteral("SELECT ") + k.join(QStringLiteral(", "));
    };
    QStringList dalas;
    const std::vector<const db::Condition*> atlase = {&NodaluWhere, &KlientuWhere, &KlGrupuWhere};
    // Choice 5 is also a list of receipts, narrowed to those with a line in a currency other than
    // EUR.
    if (KadasPZ == 0 || KadasPZ == 1 || KadasPZ == 5) {
        // The first subquery sums the lines with a zero NODOKLIS after the percentage, the second
        // sums the percentage alone over all lines. ATLAIDE is added, so a discount is negative:
        // price 10, quantity 3 and -5 give 28.50 and -1.50. A null percentage counts as 0, and a
        // waybill without lines gives 0 instead of null.
        QString s =
            kolonnas({"O_PAVADZ.ISN", "N_KLIENT.GNOS", "O_PAVADZ.NR_PAVADZ", "O_PAVADZ.DAT_SANEM",
                      "O_PAVADZ.DAT_PAVADZ", "O_PAVADZ.KOPSUMMA", "O_PAVADZ.BEZPVNSUMMA", "O_PAVADZ.PVNSUMMA",
                      "O_PAVADZ.APM_LIDZ", "O_PAVADZ.PZ_SERIJA", "1", "COALESCE(O_PAVADZ.DABAS_RES, 0)",
                      "COALESCE(O_PAVADZ.AKCIZ_NOD, 0)", "O_PAVADZ.INTERPAVNR", "N_KLIENT.REGNR",
                      "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.ATLAIDE, 0) / 100)), 0) "
                      "FROM O_PRECE R WHERE R.ISPAVADZ = O_PAVADZ.ISN AND R.NODOKLIS = 0)",
                      "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * COALESCE(R.ATLAIDE, 0) / 100), 0) "
                      "FROM O_PRECE R WHERE R.ISPAVADZ = O_PAVADZ.ISN)"}) +
            QStringLiteral(" FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
                           "WHERE O_PAVADZ.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ");
        if (KadasPZ == 5)
            // a waybill with several lines in a currency is listed once
            s += QStringLiteral(" AND EXISTS (SELECT 1 FROM O_PRECE V WHERE V.ISPAVADZ = O_PAVADZ.ISN AND "
                                "V.VALUTA <> '' AND V.VALUTA <> 'EUR' AND V.VALUTA <> '   ')");
        s += ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVADZ")) +
             SanDokReversais(KokmatAtlase, QStringLiteral("O_PAVADZ"));
        if (KadasPZ == 5) s += SanDokAlkohols(KokmatAtlase, QStringLiteral("O_PAVADZ"));
        s += AtlasesAste(atlase, DokKolonnas(QStringLiteral("O_PAVADZ")), QStringLiteral("SAN"), p);
        dalas << s;
    }
    if (KadasPZ == 0 || KadasPZ == 2) {
        // A sale has a single date, which fills both date columns. Its own ISN takes the place of
        // the internal number, and the percentage comes from PIECENOJ.
        dalas << kolonnas(
                     {"O_PAVOUT.ISN", "N_KLIENT.GNOS", "O_PAVOUT.NR_PAVADZ", "O_PAVOUT.DATUMS",
                      "O_PAVOUT.DATUMS", "O_PAVOUT.KOPSUMMA", "O_PAVOUT.BEZPVNSUMMA", "O_PAVOUT.PVNSUMMA",
                      "O_PAVOUT.APM_LIDZ", "O_PAVOUT.PZ_SERIJA", "2", "0", "0", "O_PAVOUT.ISN",
                      "N_KLIENT.REGNR",
                      "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.PIECENOJ, 0) / 100)), 0) "
                      "FROM O_PRCOUT R WHERE R.ISPAVOUT = O_PAVOUT.ISN AND R.NODOKLIS = 0)",
                      "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * COALESCE(R.PIECENOJ, 0) / 100), 0) "
                      "FROM O_PRCOUT R WHERE R.ISPAVOUT = O_PAVOUT.ISN)"}) +
                     QStringLiteral(" FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                                    "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
                     ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
                     SanDokReversais(KokmatAtlase, QStringLiteral("O_PAVOUT")) +
                     AtlasesAste(atlase, DokKolonnas(QStringLiteral("O_PAVOUT")), QStringLiteral("IZR"), p);
    }
    if (KadasPZ == 0 || KadasPZ == 3) {
        // A transfer has departments and no client, so the three common conditions don't apply and
        // these two columns are what its own conditions may name.
        db::ColumnList k;
        k.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
            .add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
        const bool iep = ParvIepCenas;
        // The receiving department stands in the client's column. At purchase prices the total is
        // added up from its two halves, each with COALESCE, since one null half would make the
        // whole sum null. The date 01.01.3000 must stay equal to SanDokBezTermina, or it would
        // print as a payment term.
        dalas << kolonnas({"O_PARPAV.ISN", "NODALAUZ.GNOS", "O_PARPAV.NR_PAVADZ", "O_PARPAV.DATUMS",
                           "O_PARPAV.DATUMS",
                           iep ? "COALESCE(O_PARPAV.IEPBEZPVNSUMMA, 0) + COALESCE(O_PARPAV.IEPPVNSUMMA, 0)"
                               : "O_PARPAV.KOPSUMMA",
                           iep ? "O_PARPAV.IEPBEZPVNSUMMA" : "O_PARPAV.BEZPVNSUMMA",
                           iep ? "O_PARPAV.IEPPVNSUMMA" : "O_PARPAV.PVNSUMMA", "'01.01.3000'", "' '", "3",
                           "0", "0", "O_PARPAV.ISN", "' '",
                           "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS), 0) FROM O_PARPRC R "
                           "WHERE R.ISPARVPAV = O_PARPAV.ISN AND R.NODOKLIS = 0)",
                           "0"}) +
                     QStringLiteral(
                         " FROM O_PARPAV JOIN N_DEPART NODALAUZ ON O_PARPAV.ISNODALAUZ = NODALAUZ.ISN "
                         "WHERE O_PARPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
                     ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PARPAV")) +
                     AtlasesAste({&NodalasNoWhere, &NodalasUzWhere}, k, QStringLiteral("PAR"), p);
    }
    if (KadasPZ == 0 || KadasPZ == 4) {
        // only returns to suppliers belong to this journal
        dalas << kolonnas(
                     {"O_ATGPAV.ISN", "N_KLIENT.GNOS", "O_ATGPAV.NR_PAVADZ", "O_ATGPAV.DAT_ATKR",
                      "O_ATGPAV.DATUMS", "O_ATGPAV.KOPSUMMA", "O_ATGPAV.BEZPVNSUMMA", "O_ATGPAV.PVNSUMMA",
                      "'01.01.3000'", "O_ATGPAV.PZ_SERIJA", "4", "0", "0", "O_ATGPAV.ISN", "N_KLIENT.REGNR",
                      "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.PIECENOJ, 0) / 100)), 0) "
                      "FROM O_ATGPRC R WHERE R.ISATGPAV = O_ATGPAV.ISN AND R.NODOKLIS = 0)",
                      "0"}) +
                     QStringLiteral(
                         " FROM O_ATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN "
                         "WHERE O_ATGPAV.FROM_WHAT = 1 AND O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
                     ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_ATGPAV")) +
                     SanDokReversais(KokmatAtlase, QStringLiteral("O_ATGPAV")) +
                     AtlasesAste(atlase, DokKolonnas(QStringLiteral("O_ATGPAV")), QStringLiteral("ATG"), p);
    }
    // Positions are used because the ordering covers the whole union: 11 is FLAG, 3 the number, 5
    // the document date, 14 the internal number, 2 the client and 1 the ISN, which settles ties.
    // Inserting a column before the fifteenth shifts them. Column 14 is text, so there 10 sorts
    // before 9.
    static const char* const kartiba[] = {" ORDER BY 11, 3, 5, 2, 1", " ORDER BY 11, 5, 3, 2, 1",
                                          " ORDER BY 11, 14, 3, 2, 1", " ORDER BY 11, 2, 3, 1"};
    // UNION ALL keeps every row, as equal rows from different documents must not merge. An unknown
    // ordering falls back to the first.
    return dalas.join(QStringLiteral(" UNION ALL ")) +
           QString::fromLatin1(kartiba[Kartosana >= 0 && Kartosana < 4 ? Kartosana : 0]);
}

// Fills the calculated fields of one row from its raw columns; FLAG decides how the sum is split
// and how the partner is written.
void TPrPrecSanDok::Aprekinat(db::DataSet& ds) {
    const auto f = [&ds](const char* n) { return ds.field(QString::fromLatin1(n)); };
    const int veids = f("FLAG").asInt();
    const double bez = f("BEZPVNSUMMA").asDouble();
    double neapl = core::roundMoney(f("NEAPL").asDouble());
    // The taxable part is what remains of the sum without VAT, not a sum of its own lines, so the
    // two parts always add up to it: 100.00 with 30.00 untaxed leaves 70.00.
    double apl = bez - neapl;
    if (veids == 2 || veids == 4) {
        // a cent or two of rounding is not a split: the whole sum goes to one side
        if (std::abs(neapl) < 0.02) apl = bez, neapl = 0;
        // With 50.00 in all and 49.99 untaxed, the remaining 0.01 is below the limit, so the row
        // shows 50.00 untaxed and 0 taxable. The limit is strict, and the test runs on the values
        // the line before may have changed.
        if (std::abs(apl) < 0.02) neapl = bez, apl = 0;
    }
    f("PVNNeapliek").setValue(neapl);
    f("PVNApliekami").setValue(apl);
    f("AtlaidesSumma").setValue(f("ATLAIDE").asDouble());
    // The sums are rounded per row, so the footer adds the same amounts that the lines show.
    f("shKopSumma").setValue(core::roundMoney(f("KOPSUMMA").asDouble()));
    f("shPvnSumma").setValue(core::roundMoney(f("PVNSUMMA").asDouble()));
    f("shBezPVN").setValue(core::roundMoney(bez));
    // Only receipts can carry these two taxes; the other kinds select 0 for both.
    f("DabasAkciz").setValue(f("DABAS_RES").asDouble() + f("AKCIZ_NOD").asDouble());
    const QString klients = f("KLIENTS").asString();
    // For a transfer the name is a department, which has no registration number, so the slash is
    // left out too.
    f("ShKlients").setValue(veids == 3 ? klients : klients + QStringLiteral(" / ") + f("REGNR").asString());
    f("NrSerija").setValue(f("NR_PAVADZ").asString() + QLatin1Char(' ') + f("PZ_SERIJA").asString());
    const QDate termins = f("APM_LIDZ").asDateTime().date();
    // The term is kept as text so that it can be empty, both for the far date and for a missing
    // one.
    f("ApmLidzTeksts").setValue(termins == SanDokBezTermina ? QString() : SanDokDatums(f("APM_LIDZ")));
    static const char* const veidi[] = {"", "Preču saņemšana", "Preču izrakstīšana", "Preču pārvietošana",
                                        "Preču atgriešana"};
    // The texts follow the FLAG numbers written into the query, so a new kind needs an entry here
    // and a wider range check; any other number gives an empty text.
    f("Darijums").setValue(QString::fromUtf8(veidi[veids >= 1 && veids <= 4 ? veids : 0]));
}

// Declares the export columns that EksportaRinda fills, and the names must match there exactly.
// Some are shorter than the query's own, such as BEZPVNSUM for BEZPVNSUMMA. Columns added with 1
// are filled by SetValue, those added with 6 by SetSkaitlis.
void TPrPrecSanDok::EksportaKolonnas(TExcelExport& x) {
    for (const char* k : {"KLIENTS", "NR_PAVADZ", "REGNR"})
        x.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : {"DAT_SANEM", "DAT_PAVADZ", "APM_LIDZ"})
        x.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : {"KOPSUMMA", "BEZPVNSUM", "PVNSUMMA"})
        x.AddColumn(QString::fromLatin1(k), 6);
    x.AddColumn(QStringLiteral("INTERPAVNR"), 1);
    for (const char* k : {"PVNNEAPL", "PVNAPLIEK"})
        x.AddColumn(QString::fromLatin1(k), 6);
}

// Writes the row ReportSQL currently stands on. Dates go out as text, so an empty one stays blank,
// and the sums come from the calculated fields, with the rounding and the split already done.
void TPrPrecSanDok::EksportaRinda(TExcelExport& x) {
    const auto f = [this](const char* n) { return ReportSQL.field(QString::fromLatin1(n)); };
    x.SetValue(QStringLiteral("KLIENTS"), f("KLIENTS").asString());
    x.SetValue(QStringLiteral("NR_PAVADZ"), f("NR_PAVADZ").asString());
    x.SetValue(QStringLiteral("REGNR"), f("REGNR").asString());
    x.SetValue(QStringLiteral("DAT_SANEM"), SanDokDatums(f("DAT_SANEM")));
    x.SetValue(QStringLiteral("DAT_PAVADZ"), SanDokDatums(f("DAT_PAVADZ")));
    // Taken from the calculated text and not from APM_LIDZ, so the far date of transfers and
    // returns is exported as blank.
    x.SetValue(QStringLiteral("APM_LIDZ"), f("ApmLidzTeksts").asString());
    x.SetSkaitlis(QStringLiteral("KOPSUMMA"), f("shKopSumma").asDouble());
    x.SetSkaitlis(QStringLiteral("BEZPVNSUM"), f("shBezPVN").asDouble());
    x.SetSkaitlis(QStringLiteral("PVNSUMMA"), f("shPvnSumma").asDouble());
    x.SetValue(QStringLiteral("INTERPAVNR"), f("INTERPAVNR").asString());
    x.SetSkaitlis(QStringLiteral("PVNNEAPL"), f("PVNNeapliek").asDouble());
    x.SetSkaitlis(QStringLiteral("PVNAPLIEK"), f("PVNApliekami").asDouble());
}
