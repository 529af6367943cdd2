/*
 * Prints the consistency checks of payments, waybills, returns and articles as lists of what does
 * not agree. The base form lays out the page and, before a print, runs the SELECT that the derived
 * form gives in Vaicajums. Derived constructors set the columns, the calculated fields and, in two
 * checks, a print condition on the detail band; otherwise the choice of rows is made in SQL. Where
 * SELECTs are joined with UNION, their columns must agree in number and order, ORDER BY goes by
 * position, and rows equal in every column print once.
 */
#include "service/aprekini/NeatbilstibuAtskaites.h"

#include "common/output/DrukasSesija.h"
#include "platform/core/Rounding.h"
#include "platform/db/Connection.h"

namespace {

constexpr double kPlatums = 190; // the A4 portrait page between its margins

// An allocation to an order carries the order's key where a waybill's would stand: no waybill link.
const char* const kNavPasutijums = "O_APMPAV.PASUTIJUMS IS DISTINCT FROM 'T'";
// IS DISTINCT FROM also holds for NULL, so an allocation without a number is still checked; with
// <> it would drop out. The same goes for PASUTIJUMS in the constant above.
const char* const kNavZvaigznes = "O_APMPAV.NR_PAVADZ IS DISTINCT FROM '*******'";

// Captions are read as UTF-8 because of their Latvian letters, while field names are ASCII. Widths
// share the unit of kPlatums, and the columns of each form here add up to between 180 and 188,
// within its 190.
rep::Column KolTeksts(const char* virsraksts, const char* lauks, double platums, const char* vards = "") {
    return {.caption = QString::fromUtf8(virsraksts),
            .field = QString::fromLatin1(lauks),
            .width = platums,
            .name = QString::fromLatin1(vards)};
}
rep::Column KolDatums(const char* virsraksts, const char* lauks, double platums = 24) {
    return {.caption = QString::fromUtf8(virsraksts),
            .field = QString::fromLatin1(lauks),
            .width = platums,
            .mask = QStringLiteral("dd.MM.yyyy")};
}
rep::Column KolSumma(const char* virsraksts, const char* lauks, double platums, const char* maska = "#0.00",
                     const char* vards = "") {
    return {.caption = QString::fromUtf8(virsraksts),
            .field = QString::fromLatin1(lauks),
            .width = platums,
            .align = Qt::AlignRight,
            .mask = QString::fromLatin1(maska),
            .name = QString::fromLatin1(vards)};
}

// A text chosen by the row's FLAG, kept in the calculated field `lauks`.
void KarodzinaTeksts(db::DataSet& ds, const QString& lauks, const QStringList& teksti) {
    ds.addCalcField(lauks, db::FieldType::Text, 40);
    // The handler keeps its own copies of the name and the texts, so it can run long after this
    // call. A later assignment to onCalcFields replaces it, so a form that needs a second
    // calculated field has to fill both in one handler.
    ds.onCalcFields = [lauks, teksti](db::DataSet& d) {
        // FLAG counts from 1 and the list from 0: FLAG 3 takes the third text. A FLAG outside the
        // list gives an empty text, as QStringList::value does not fail.
        d.field(lauks).setValue(teksti.value(d.field(u"FLAG").asInt() - 1));
    };
}

} // namespace

// Builds the four bands that the checks share; derived constructors add their columns afterwards
// through Kolonnas, which needs QRBand3 and QRBand2 in place. The query is not asked for here,
// because a virtual call in a base constructor does not reach the derived class.
TPrNeatbilstiba::TPrNeatbilstiba(db::Connection& db, const QString& name, const QString& caption,
                                 const QString& virsraksts)
    : TDrukasForma(db, name, caption), m_paraksts(caption) {
    // the checks are not translated: their title stays the Latvian one the form was given
    QuickRep1.title = caption;
    // A check that finds nothing still prints its heading, so an empty list can be seen as a
    // result.
    QuickRep1.printIfEmpty = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;

    QRBand1 = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 17);
    QRBand1->frame.bottom = true;
    rep::Element* firma =
        QRBand1->addLabel(QStringLiteral("shISIORGNOS"), 0, 1, 120, 4, QStringLiteral("shISIORGNOS"));
    // The label's own name is only a placeholder that this handler replaces while printing. It
    // holds the form's address, so the form must stay where it was built.
    firma->onPrint = [this](QString& teksts) { teksts = FormasFirma(*this).ISIORGNOS; };
    QRBand1
        ->addSysData(QStringLiteral("QRSysData1"), kPlatums - 65, 1, 65, 4, rep::SysDataKind::DateTime,
                     QStringLiteral("Drukāts : "))
        ->align = Qt::AlignRight;
    QRBand1
        ->addSysData(QStringLiteral("QRSysData2"), kPlatums - 65, 5.5, 65, 4, rep::SysDataKind::PageNumber,
                     QStringLiteral("Lappuse : "))
        ->align = Qt::AlignRight;
    // the longest title takes two lines: the band grows with it
    rep::Element* v = QRBand1->addLabel(QStringLiteral("lbVirsraksts"), 0, 11, kPlatums, 5, virsraksts);
    v->font = rep::defaultFont(10, true);
    v->stretch = true;

    QRBand3 = QuickRep1.addBand(rep::BandKind::ColumnHeader, QStringLiteral("QRBand3"), 10);
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2 = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("QRBand2"), 5);
    QRBand2->frame.top = QRBand2->frame.bottom = true;
    QRBand4 = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 2);
    QRBand4->frame.top = true;
}

void TPrNeatbilstiba::Kolonnas(const std::vector<rep::Column>& kolonnas) {
    rep::ColumnStyle stils;
    stils.captionHeight = 8; // two-word captions wrap in narrow columns
    const rep::Table t = rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr, kolonnas, stils);
    // Lets a long caption grow beyond the set height; a column may come without a caption element.
    for (const rep::Table::Parts& k : t.columns)
        if (k.caption) k.caption->stretch = true;
}

// The dataset is closed before its connection and SELECT are set anew. Reading with fetchAll runs
// to the end, so first brings it back to the top for the detail band.
void TPrNeatbilstiba::QuickRep1BeforePrint() {
    // every preview shows what the database holds now
    ReportSQL.close();
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.setSelectSql(Vaicajums());
    ReportSQL.open();
    ReportSQL.fetchAll();
    ReportSQL.first();
}

// --- payments against their allocations ---

TPrApmaksuSummuParbaude::TPrApmaksuSummuParbaude(db::Connection& db)
    : TPrNeatbilstiba(db, QStringLiteral("PrApmaksuSummuParbaude"),
                      QStringLiteral("APMAKSAS SUMMU IZLIETOJUMA PĀRBAUDES REZULTĀTI"),
                      QStringLiteral("APMAKSAS SUMMU IZLIETOJUMA PĀRBAUDES REZULTĀTI")) {
    Kolonnas({KolTeksts("Klients", "KLIENTS", 60), KolDatums("Apmaksas datums", "APMAKS_DAT"),
              KolTeksts("Apmaksas Nr.", "APMAKS_DOK", 46), KolSumma("Apmaksas summa", "APMAKS_SUM", 28),
              KolSumma("Izlietots par P/Z", "IZLIETOTASUMMA", 28, "#0.00", "IzlietotaSumma")});
    // a payment prints only when its allocations leave a cent or more of it over, or exceed it
    QRBand2->beforePrint = [this] {
        // The query returns the agreeing payments too, and this test holds them back: 50.00
        // against allocations of 30.00 and 20.00 is passed over, against 30.00 alone it is
        // printed.
        return !core::sameMoney(ReportSQL.field(u"APMAKS_SUM").asDouble(),
                                ReportSQL.field(u"IZLIETOTASUMMA").asDouble());
    };
}

// LEFT JOIN and COALESCE keep payments without allocations in the list, with 0 as used. The inner
// SELECT takes in every allocation, placeholder rows and those to orders too.
QString TPrApmaksuSummuParbaude::Vaicajums() const {
    // the allocations' sums of every payment in one grouped read
    return QStringLiteral(
        "SELECT O_APMAKS.APMAKS_DOK, O_APMAKS.APMAKS_DAT, O_APMAKS.ISN ISAPMAKS, O_APMAKS.APMAKS_SUM, "
        "N_KLIENT.GNOS KLIENTS, COALESCE(S.SUMMA, 0) IZLIETOTASUMMA FROM O_APMAKS JOIN N_KLIENT ON "
        "O_APMAKS.ISKLIENT = N_KLIENT.ISN LEFT JOIN (SELECT ISAPMAKS, SUM(SUMMA) SUMMA FROM O_APMPAV GROUP "
        "BY "
        "ISAPMAKS) S ON S.ISAPMAKS = O_APMAKS.ISN ORDER BY N_KLIENT.GNOS, O_APMAKS.APMAKS_DAT, O_APMAKS.ISN");
}

// --- paid waybills and their allocations' links ---

TPrApmaksatasPZSaitesParbaude::TPrApmaksatasPZSaitesParbaude(db::Connection& db)
    : TPrNeatbilstiba(db, QStringLiteral("PrApmaksatasPZSaitesParbaude"),
                      QStringLiteral("APMAKSU SAITES AR PAVADZĪMĒM PĀRBAUDE"),
                      QStringLiteral("APMAKSU SAITES AR PAVADZĪMĒM PĀRBAUDE")) {
    // The texts follow the FLAG values given in Vaicajums: 1 and 2 mark a paid waybill without an
    // allocation, 3 and 4 an allocation without a waybill. Both places have to change together.
    KarodzinaTeksts(ReportSQL, QStringLiteral("SanemIzrakst"),
                    {QStringLiteral("Saņemšana"), QStringLiteral("Izrakstīšana"),
                     QStringLiteral("Nav saņem. P/Z"), QStringLiteral("Nav izrakst. P/Z")});
    Kolonnas({KolTeksts("Klients", "KLIENTS", 52), KolDatums("Apmaksas datums", "APMAKS_DAT"),
              KolTeksts("Apmaksas Nr.", "APMAKS_DOK", 34), KolDatums("Pavadzīmes datums", "DATUMS"),
              KolTeksts("Pavadzīmes numurs", "NR_PAVADZ", 25),
              KolTeksts("Saņemšana/ Izrakstīšana", "SanemIzrakst", 26)});
}

// Asks from both ends and for both sides: which paid waybills nothing points to, and which
// allocations point to no waybill. Both lambdas list their seven columns in the same order,
// because UNION matches them by position. The result runs by client, date and number, then by
// FLAG.
QString TPrApmaksatasPZSaitesParbaude::Vaicajums() const {
    // a waybill with a paid sum that no allocation of its client's payments of its side points to: the
    // two sides' waybills are keyed apart, so a receiving waybill's key may well be a sales waybill's
    const auto pavadzimes = [](const char* t, const char* datums, const char* puse, int flag) {
        // Each arg call fills the lowest numbers still left: the first takes %1 and %2, the next
        // %3, the last %4 and %5. Moving a call would put its value in another place.
        return QStringLiteral(
                   "SELECT %1.%2 DATUMS, %1.NR_PAVADZ, N_KLIENT.GNOS KLIENTS, %1.APMAKS_DAT, %1.APMAKS_DOK, "
                   "%1.APMAKS_SUM, %3 FLAG FROM %1 JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT WHERE "
                   "%1.APMAKS_SUM != 0 AND NOT EXISTS (SELECT 1 FROM O_APMPAV JOIN O_APMAKS ON O_APMAKS.ISN "
                   "= O_APMPAV.ISAPMAKS WHERE O_APMPAV.ISPAVADZ = %1.ISN AND O_APMAKS.ISKLIENT = "
                   "%1.ISKLIENT AND O_APMAKS.SANEM_IZR %4 AND %5)")
            .arg(QLatin1String(t), QLatin1String(datums))
            .arg(flag)
            .arg(QLatin1String(puse), QLatin1String(kNavPasutijums));
    };
    // an allocation of a payment that points to no waybill of the payment's client
    const auto sadalijumi = [](const char* t, int puse, int flag) {
        // A row arises when the linked key is in no waybill, or when that waybill belongs to
        // another client than the payment. Placeholder and order allocations are left out, as they
        // have no waybill link to check.
        return QStringLiteral(
                   "SELECT O_APMPAV.DAT_PAVADZ DATUMS, O_APMPAV.NR_PAVADZ, N_KLIENT.GNOS KLIENTS, "
                   "O_APMAKS.APMAKS_DAT, O_APMAKS.APMAKS_DOK, O_APMPAV.SUMMA APMAKS_SUM, %3 FLAG FROM "
                   "O_APMAKS JOIN O_APMPAV ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS JOIN N_KLIENT ON "
                   "N_KLIENT.ISN = O_APMAKS.ISKLIENT WHERE O_APMAKS.SANEM_IZR = %2 AND %4 AND %5 AND NOT "
                   "EXISTS (SELECT 1 FROM %1 WHERE %1.ISN = O_APMPAV.ISPAVADZ AND %1.ISKLIENT = "
                   "O_APMAKS.ISKLIENT)")
            .arg(QLatin1String(t))
            .arg(puse)
            .arg(flag)
            .arg(QLatin1String(kNavZvaigznes), QLatin1String(kNavPasutijums));
    };
    // The sales side accepts payments with any SANEM_IZR other than 1, NULL included, which is the
    // split ParliktApmaksas makes as well.
    return pavadzimes("O_PAVOUT", "DATUMS", "IS DISTINCT FROM 1", 2) + QStringLiteral(" UNION ") +
           pavadzimes("O_PAVADZ", "DAT_PAVADZ", "= 1", 1) + QStringLiteral(" UNION ") +
           sadalijumi("O_PAVADZ", 1, 3) + QStringLiteral(" UNION ") + sadalijumi("O_PAVOUT", 2, 4) +
           QStringLiteral(" ORDER BY 3, 1, 2, 7, 4, 5, 6");
}

// --- paid beyond the total ---

TPrPZParmaksuParbaude::TPrPZParmaksuParbaude(db::Connection& db)
    : TPrNeatbilstiba(db, QStringLiteral("PrPZParmaksuParbaude"),
                      QStringLiteral("APMAKSAS PĀRBAUDES REZULTĀTI"),
                      QStringLiteral("PAVADZĪMJU PĀRMAKSAS PĀRBAUDE")) {
    ReportSQL.addCalcField(QStringLiteral("ApmAtgr"), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& d) {
        // Repeats the sum that the WHERE clause compares with KOPSUMMA, so the two printed amounts
        // show why the row is listed.
        d.field(u"ApmAtgr").setValue(d.field(u"APMAKS_SUM").asDouble() + d.field(u"ATGPRECSUM").asDouble());
    };
    Kolonnas({KolTeksts("Klients", "KLIENTS", 70), KolDatums("Pavadzīmes datums", "DATUMS"),
              KolTeksts("pavadzīmes Nr.", "NR_PAVADZ", 32), KolSumma("Apmaksāts+ Atgriezts", "ApmAtgr", 30),
              KolSumma("Pavadzīmes summa", "KOPSUMMA", 30)});
}

QString TPrPZParmaksuParbaude::Vaicajums() const {
    // a waybill without returns has none of them: its paid sum alone may exceed its total
    const auto dala = [](const char* t, const char* datums) {
        // The 0.001 absorbs floating-point noise. A total of 100.00 with 90.00 paid and 10.00
        // returned is not listed, but with 90.01 paid it is, as 100.00 is below 100.009. A NULL
        // total fails the comparison and is not listed.
        return QStringLiteral(
                   "SELECT N_KLIENT.GNOS KLIENTS, %1.NR_PAVADZ, COALESCE(%1.APMAKS_SUM, 0) APMAKS_SUM, "
                   "%1.KOPSUMMA, COALESCE(%1.ATGPRECSUM, 0) ATGPRECSUM, %1.%2 DATUMS FROM %1 JOIN N_KLIENT "
                   "ON N_KLIENT.ISN = %1.ISKLIENT WHERE %1.KOPSUMMA < COALESCE(%1.APMAKS_SUM, 0) + "
                   "COALESCE(%1.ATGPRECSUM, 0) - 0.001")
            .arg(QLatin1String(t), QLatin1String(datums));
    };
    return dala("O_PAVADZ", "DAT_SANEM") + QStringLiteral(" UNION ") + dala("O_PAVOUT", "DATUMS") +
           QStringLiteral(" ORDER BY 1, 6, 2, 4, 3, 5");
}

// --- approved against not approved ---

TPrApmPZNelegalizParbaude::TPrApmPZNelegalizParbaude(db::Connection& db)
    : TPrNeatbilstiba(
          db, QStringLiteral("PrApmPZNelegalizParbaude"),
          QStringLiteral("APMAKUS UN PAVADZĪMJU APSTIPRINĀTS/NEAPSTIPRINĀTS ATBILSTĪBAS PĀRBAUDE"),
          QStringLiteral("APMAKUS UN PAVADZĪMJU APSTIPRINĀTS/NEAPSTIPRINĀTS ATBILSTĪBAS PĀRBAUDE")) {
    Kolonnas({KolTeksts("Klients", "KLIENTS", 52), KolDatums("Apmaksas datums", "APMAKS_DAT"),
              KolTeksts("Apmaksas Nr.", "APMAKS_DOK", 34), KolDatums("Pavadzīmes datums", "DATUMS"),
              KolTeksts("Pavadzīmes numurs", "NR_PAVADZ", 25),
              KolTeksts("Saņemšana/ Izrakstīšana", "FLAG", 26)});
}

// Follows each allocation to its waybill and lists the pair when the two NELEGALIZ values differ;
// a NULL on either side makes != unknown, so that pair is not listed. Allocations to orders must
// be left out, since an order's key may equal a waybill's.
QString TPrApmPZNelegalizParbaude::Vaicajums() const {
    const auto dala = [](const char* t, const char* datums, int puse, const char* flag) {
        // FLAG is the printed text itself here, so no calculated field is needed. The cast gives
        // both branches one type, and the shorter text is padded with three spaces to the same
        // twelve characters.
        return QStringLiteral(
                   "SELECT O_APMAKS.APMAKS_DAT, O_APMAKS.APMAKS_DOK, N_KLIENT.GNOS KLIENTS, %1.NR_PAVADZ, "
                   "%1.%2 DATUMS, CAST('%4' AS VARCHAR(12)) FLAG FROM O_APMAKS JOIN O_APMPAV ON O_APMAKS.ISN "
                   "= O_APMPAV.ISAPMAKS JOIN %1 ON O_APMPAV.ISPAVADZ = %1.ISN JOIN N_KLIENT ON N_KLIENT.ISN "
                   "= O_APMAKS.ISKLIENT WHERE O_APMAKS.SANEM_IZR = %3 AND O_APMAKS.NELEGALIZ != "
                   "%1.NELEGALIZ AND %5")
            .arg(QLatin1String(t), QLatin1String(datums))
            .arg(puse)
            .arg(QString::fromUtf8(flag), QLatin1String(kNavPasutijums));
    };
    return dala("O_PAVADZ", "DAT_SANEM", 1, "Saņemšana   ") + QStringLiteral(" UNION ") +
           dala("O_PAVOUT", "DATUMS", 2, "Izrakstīšana") + QStringLiteral(" ORDER BY 3, 1, 2, 5, 4, 6");
}

// --- returns against their distribution ---

TPrAtgriesanasParbaude::TPrAtgriesanasParbaude(db::Connection& db)
    : TPrNeatbilstiba(db, QStringLiteral("PrAtgriesanasParbaude"), QStringLiteral("ATGRIEŠANAS PĀRBAUDE"),
                      QStringLiteral("ATGRIEŠANAS PĀRBAUDE")) {
    Kolonnas({KolTeksts("Klients", "GNOS", 60), KolDatums("Pavadzīmes datums", "DATUMS"),
              KolTeksts("Pavadzīmes Nr.", "NR_PAVADZ", 28),
              KolSumma("Pavadzīmes summa", "ATGPRECSUM", 26, ""),
              KolSumma("Izlietotā summa", "ATGSADAL", 26, ""), KolTeksts("Pazīme", "FLAG", 16)});
    // a row prints only when its two sums differ by a cent or more
    QRBand2->beforePrint = [this] {
        // A returned sum of 40.00 against distributions of 25.00 and 15.00 is held back, against
        // 25.00 alone it prints. Rows with FLAG 2, 4 and 5 carry 0 as distributed, so they print
        // unless the returned sum is itself next to nothing.
        return !core::sameMoney(ReportSQL.field(u"ATGPRECSUM").asDouble(),
                                ReportSQL.field(u"ATGSADAL").asDouble());
    };
}

// Five SELECTs tell the cases apart by FLAG, which is printed as a number: 1 and 3 compare the
// sums on the receiving and the sales side, 2 and 4 have no distribution, and 5 starts from the
// return itself. FROM_WHAT is 1 together with O_PAVADZ and 2 with O_PAVOUT.
QString TPrAtgriesanasParbaude::Vaicajums() const {
    // a waybill with distribution rows of returns of one kind, their sum beside its returned sum (one
    // row a waybill, also where two of them share client, date and number)
    const auto ar = [](const char* t, const char* datums, int kas, int flag) {
        // The test on FROM_WHAT is needed because ISPAVADZ may point into either waybill table:
        // the same key can exist in both, and without the test returns of one side would be summed
        // on the other.
        return QStringLiteral(
                   "SELECT N_KLIENT.GNOS, %1.%2 DATUMS, %1.NR_PAVADZ, %1.ATGPRECSUM, "
                   "CAST(SUM(O_ATGSADAL.SUMMA) AS DOUBLE PRECISION) ATGSADAL, %4 FLAG FROM %1 JOIN N_KLIENT "
                   "ON N_KLIENT.ISN = %1.ISKLIENT JOIN O_ATGSADAL ON O_ATGSADAL.ISPAVADZ = %1.ISN JOIN "
                   "O_ATGPAV ON O_ATGPAV.ISN = O_ATGSADAL.ISATGPAV WHERE O_ATGPAV.FROM_WHAT = %3 GROUP BY "
                   "%1.ISN, N_KLIENT.GNOS, %1.%2, %1.NR_PAVADZ, %1.ATGPRECSUM")
            .arg(QLatin1String(t), QLatin1String(datums))
            .arg(kas)
            .arg(flag);
    };
    // a waybill with a returned sum and no distribution row of such a return
    const auto bez = [](const char* t, const char* datums, int kas, int flag) {
        // The constant 0 is cast so that ATGSADAL has the same type as the cast sum in the other
        // lambda.
        return QStringLiteral(
                   "SELECT N_KLIENT.GNOS, %1.%2 DATUMS, %1.NR_PAVADZ, %1.ATGPRECSUM, CAST(0 AS DOUBLE "
                   "PRECISION) ATGSADAL, %4 FLAG FROM %1 JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT WHERE "
                   "%1.ATGPRECSUM != 0 AND NOT EXISTS (SELECT 1 FROM O_ATGSADAL JOIN O_ATGPAV ON "
                   "O_ATGPAV.ISN = O_ATGSADAL.ISATGPAV WHERE O_ATGSADAL.ISPAVADZ = %1.ISN AND "
                   "O_ATGPAV.FROM_WHAT = %3)")
            .arg(QLatin1String(t), QLatin1String(datums))
            .arg(kas)
            .arg(flag);
    };
    // a buyer's return spread over a waybill that is not a sale to the return's client
    const QString atgriezumi = QStringLiteral(
        "SELECT N_KLIENT.GNOS, O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, O_ATGPAV.KOPSUMMA ATGPRECSUM, CAST(0 AS "
        "DOUBLE "
        "PRECISION) ATGSADAL, 5 FLAG FROM O_ATGPAV JOIN N_KLIENT ON N_KLIENT.ISN = O_ATGPAV.ISKLIENT WHERE "
        "O_ATGPAV.FROM_WHAT = 2 AND O_ATGPAV.KOPSUMMA != 0 AND EXISTS (SELECT 1 FROM O_ATGSADAL WHERE "
        "O_ATGSADAL.ISATGPAV = O_ATGPAV.ISN AND NOT EXISTS (SELECT 1 FROM O_PAVOUT WHERE O_PAVOUT.ISN = "
        "O_ATGSADAL.ISPAVADZ AND O_PAVOUT.ISKLIENT = O_ATGPAV.ISKLIENT))");
    const QString u = QStringLiteral(" UNION ");
    // The last SELECT puts the return's own KOPSUMMA in the place of ATGPRECSUM. Sorting begins
    // with FLAG, so the five cases print one after another.
    return ar("O_PAVADZ", "DAT_SANEM", 1, 1) + u + bez("O_PAVADZ", "DAT_SANEM", 1, 2) + u +
           ar("O_PAVOUT", "DATUMS", 2, 3) + u + bez("O_PAVOUT", "DATUMS", 2, 4) + u + atgriezumi +
           QStringLiteral(" ORDER BY 6, 1, 2, 3, 4, 5");
}

// --- headers without lines or total ---

TPrPZBezsaturaParbaude::TPrPZBezsaturaParbaude(db::Connection& db)
    : TPrNeatbilstiba(db, QStringLiteral("PrPZBezsaturaParbaude"),
                      QStringLiteral("PAVADZĪMES BEZ SATURA VAI GALVA BEZ SUMMAS"),
                      QStringLiteral("PAVADZĪMES BEZ SATURA GALVA BEZ SUMMĀM")) {
    // FLAG 1 and 2 are the receiving side, 3 and 4 the sales side; the odd ones have a total but
    // no lines, the even ones lines but no total.
    KarodzinaTeksts(ReportSQL, QStringLiteral("Piezimes"),
                    {QStringLiteral("Saņemts bez zovade"), QStringLiteral("Saņemts bez summas"),
                     QStringLiteral("Izrakstīts bez zovade"), QStringLiteral("Izrakstīts bez summas")});
    Kolonnas({KolTeksts("Klients", "KLIENTS", 62), KolDatums("Pavadzīmes datums", "DATUMS"),
              KolTeksts("Pavadzīmes Nr.", "NR_PAVADZ", 30), KolSumma("Pavadzīmes summa", "KOPSUMMA", 28),
              KolTeksts("Piezīmes", "Piezimes", 42)});
}

// arSummu switches between two opposite tests: true asks for a non-zero total without lines, false
// for a NULL total with lines. A waybill whose total is 0 comes up in neither.
QString TPrPZBezsaturaParbaude::Vaicajums() const {
    const auto dala = [](const char* t, const char* datums, const char* rindas, const char* saite,
                         bool arSummu, int flag) {
        // The text for %5 gets its table name beforehand. With a %1 still in it, the following
        // arg(flag) would take that as the lowest number left and put the flag there.
        return QStringLiteral(
                   "SELECT N_KLIENT.GNOS KLIENTS, %1.NR_PAVADZ, %1.KOPSUMMA, %1.%2 DATUMS, %6 FLAG FROM %1 "
                   "JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT WHERE %5 EXISTS (SELECT 1 FROM %3 WHERE "
                   "%3.%4 = %1.ISN)")
            .arg(QLatin1String(t), QLatin1String(datums), QLatin1String(rindas), QLatin1String(saite),
                 arSummu ? QStringLiteral("%1.KOPSUMMA != 0 AND NOT").arg(QLatin1String(t))
                         : QStringLiteral("%1.KOPSUMMA IS NULL AND").arg(QLatin1String(t)))
            .arg(flag);
    };
    const QString u = QStringLiteral(" UNION ");
    return dala("O_PAVADZ", "DAT_SANEM", "O_PRECE", "ISPAVADZ", true, 1) + u +
           dala("O_PAVADZ", "DAT_SANEM", "O_PRECE", "ISPAVADZ", false, 2) + u +
           dala("O_PAVOUT", "DATUMS", "O_PRCOUT", "ISPAVOUT", true, 3) + u +
           dala("O_PAVOUT", "DATUMS", "O_PRCOUT", "ISPAVOUT", false, 4) +
           QStringLiteral(" ORDER BY 5, 1, 4, 2");
}

// --- articles shared between goods ---

TPrArtikuluParbaude::TPrArtikuluParbaude(db::Connection& db)
    : TPrNeatbilstiba(db, QStringLiteral("PrArtikuluParbaude"),
                      QStringLiteral("ARTIKULU ATKĀRTOŠANĀS PĀRBAUDES REZULTĀTI"),
                      QStringLiteral("ARTIKULU ATKĀRTOŠANĀS PĀRBAUDES REZULTĀTI")) {
    Kolonnas({KolTeksts("Zovade artikuls", "ARTIKULS", 40), KolTeksts("Zovade nosaukums", "PRECE", 120),
              KolTeksts("Artikulu sakritība", "FLAG", 28)});
}

// Joins 7 x 6 = 42 SELECTs; a code repeated in the same column of two items is not looked for. A
// match shows from both sides: when the first article of one item equals the third of another, the
// one is listed as 1->3 and the other as 3->1.
QString TPrArtikuluParbaude::Vaicajums() const {
    // each ordered pair of different article columns: item N1's code in column i found in column j
    // of another item; the codes are whole, a long one would not fit a cut text. "> ''" holds for
    // every code that is not empty, as "!= ''" does, and reads the column's index: most goods fill
    // only the first article, so the other columns' branches read next to nothing
    const auto kolonna = [](int n) {
        // The first column carries no number; the others are ARTIKULS2 to ARTIKULS7.
        return n > 1 ? QStringLiteral("ARTIKULS%1").arg(n) : QStringLiteral("ARTIKULS");
    };
    QStringList dalas;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j) {
            if (i == j) continue;
            // VARCHAR(4) just holds a text such as 1->3, so a two-digit column number would need a
            // wider cast. Comparing the ISN values keeps out an item that repeats a code in its
            // own columns.
            dalas << QStringLiteral(
                         "SELECT CAST(N1.%1 AS VARCHAR(50)) ARTIKULS, N1.GNOS PRECE, CAST('%3->%4' AS "
                         "VARCHAR(4)) FLAG FROM N_KLPREC N1 WHERE N1.%1 > '' AND EXISTS (SELECT 1 FROM "
                         "N_KLPREC N2 WHERE N2.%2 = N1.%1 AND N1.ISN != N2.ISN)")
                         .arg(kolonna(i), kolonna(j))
                         .arg(i)
                         .arg(j);
        }
    return dalas.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 3, 1, 2");
}

// Each call builds new forms, which then belong to the caller. They read through db again when
// they print, so the connection has to outlive them.
std::vector<std::unique_ptr<TPrNeatbilstiba>> NeatbilstibuFormas(db::Connection& db) {
    std::vector<std::unique_ptr<TPrNeatbilstiba>> f;
    f.push_back(std::make_unique<TPrApmaksuSummuParbaude>(db));
    f.push_back(std::make_unique<TPrApmaksatasPZSaitesParbaude>(db));
    f.push_back(std::make_unique<TPrPZParmaksuParbaude>(db));
    f.push_back(std::make_unique<TPrApmPZNelegalizParbaude>(db));
    f.push_back(std::make_unique<TPrAtgriesanasParbaude>(db));
    f.push_back(std::make_unique<TPrPZBezsaturaParbaude>(db));
    return f;
}
