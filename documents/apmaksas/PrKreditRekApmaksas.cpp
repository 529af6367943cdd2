/*
 * Lays out a printed credit invoice once in the constructor and fills it with data before each
 * print. QuickRep1BeforePrint turns Filtrs and Lietotajs into a query, opens ReportSQL with it and
 * then writes the header and signature captions. For each row the calculated fields work out the
 * net and VAT parts that the detail columns and footer sums read by name. The two methods are tied
 * together by element names and column names, so a rename in one has to be made in the other.
 * Filtrs and Lietotajs must be set before printing starts.
 */
#include "documents/apmaksas/PrKreditRekApmaksas.h"
#include "platform/core/Clock.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/Sumlat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

TPrKreditRekApmaksas::TPrKreditRekApmaksas(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKreditRekApmaksas"), QStringLiteral("KREDĪTRĒĶINS")) {
    QuickRep1.title = QStringLiteral("Kredītrēķins");
    QuickRep1.printIfEmpty = false;
    // The query does not select these two columns. They are filled per row by onCalcFields, and
    // the detail columns and the footer sums below refer to them by these names.
    ReportSQL.addCalcField(QStringLiteral("shPvnSumma"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("shBezPVNSumma"), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        // Example of a part payment: KOPSUMMA 121, PVNSUMMA 21, BEZPVNSUMMA 100 and SUMMA 60.50
        // give a VAT part of 21 * 60.5 / 121 = 10.50 and a net part of 50.00, which add up to the
        // amount paid.
        const double kop = ds.field(u"KOPSUMMA").asDouble(), summa = ds.field(u"SUMMA").asDouble();
        // a waybill paid in full by this link shows its own parts; otherwise the link's share
        if (core::sameMoney(core::roundMoney(kop), core::roundMoney(summa))) {
            // Copying the waybill's own parts keeps the printed figures equal to the waybill, with
            // no proportional calculation in between.
            ds.field(u"shPvnSumma").setValue(ds.field(u"PVNSUMMA").asDouble());
            ds.field(u"shBezPVNSumma").setValue(ds.field(u"BEZPVNSUMMA").asDouble());
        } else if (kop != 0) {
            // This branch divides by kop, which is why it is entered only when kop is not zero.
            ds.field(u"shPvnSumma").setValue(ds.field(u"PVNSUMMA").asDouble() * summa / kop);
            ds.field(u"shBezPVNSumma").setValue(ds.field(u"BEZPVNSUMMA").asDouble() * summa / kop);
        }
    };
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true), b12 = rep::defaultFont(12, true);
    QFont i9 = rep::defaultFont(9);
    i9.setItalic(true);
    // A new group starts when ISKLIENT changes, so the rows must arrive with each buyer's rows
    // together. The ORDER BY in QuickRep1BeforePrint takes care of that.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("GrupasGalva"), {QStringLiteral("ISKLIENT")}, 84, 40);
    rep::Band* h = g->header();
    // each buyer on a page of its own
    h->newPageBefore = true;
    // Places a fixed text of height 4.5 and returns the element so that a caller can go on to set
    // its alignment. Labels created with an empty text are placeholders whose caption
    // QuickRep1BeforePrint sets by name.
    const auto lbl = [](rep::Band* b, const QString& n, double x, double y, double w, const QString& t,
                        const QFont& f) {
        rep::Element* e = b->addLabel(n, x, y, w, 4.5, t);
        e->font = f;
        return e;
    };
    // The counterpart of lbl for data: the element shows the dataset column fld, so that name must
    // be one the query returns.
    const auto lauks = [](rep::Band* b, const QString& n, double x, double y, double w, const QString& fld,
                          const QFont& f) {
        rep::Element* e = b->addField(n, x, y, w, 4.5, fld);
        e->font = f;
        return e;
    };
    lbl(h, QStringLiteral("QRLabel1"), 0, 0, 190, QStringLiteral("KREDĪTRĒĶINS Nr.____"), b12)->align =
        Qt::AlignHCenter | Qt::AlignTop;
    lbl(h, QStringLiteral("Datums"), 0, 7, 190, {}, i9)->align = Qt::AlignHCenter | Qt::AlignTop;
    lbl(h, QStringLiteral("QRLabel2"), 0, 14, 30, QStringLiteral("Saņēmējs"), f8);
    lauks(h, QStringLiteral("KLIENT"), 31, 14, 90, QStringLiteral("KLIENT"), b8);
    lbl(h, QStringLiteral("QRLabel3"), 0, 19, 30, QStringLiteral("Juridiskā adrese"), f8);
    lauks(h, QStringLiteral("ADRESE"), 31, 19, 90, QStringLiteral("ADRESE"), f8);
    lbl(h, QStringLiteral("QRLabel4"), 0, 24, 30, QStringLiteral("Faktiskā adrese"), f8);
    lauks(h, QStringLiteral("ADRESE2"), 31, 24, 90, QStringLiteral("ADRESE2"), f8);
    lbl(h, QStringLiteral("QRLabel5"), 125, 14, 20, QStringLiteral("PVN Nr."), f8);
    lauks(h, QStringLiteral("PVNKODS"), 146, 14, 44, QStringLiteral("PVNKODS"), f8);
    lbl(h, QStringLiteral("QRLabel6"), 125, 19, 20, QStringLiteral("Banka"), f8);
    lauks(h, QStringLiteral("BANKA"), 146, 19, 44, QStringLiteral("BANKA"), f8);
    lbl(h, QStringLiteral("QRLabel7"), 125, 24, 20, QStringLiteral("Konta Nr."), f8);
    lauks(h, QStringLiteral("KONTS"), 146, 24, 44, QStringLiteral("KONTS"), f8);
    h->addShape(QStringLiteral("QRShape1"), 0, 30, 190, 1, rep::ShapeKind::HLine);
    lbl(h, QStringLiteral("QRLabel8"), 0, 32, 30, QStringLiteral("Nosūtītājs :"), f8);
    // The sender's block stays empty here because its values come from the database. The label
    // names must match the firma list in QuickRep1BeforePrint.
    lbl(h, QStringLiteral("QRLabel28"), 31, 32, 90, {}, b8);
    lbl(h, QStringLiteral("QRLabel29"), 31, 37, 90, {}, f8);
    lbl(h, QStringLiteral("QRLabel30"), 31, 42, 90, {}, f8);
    lbl(h, QStringLiteral("QRLabel9"), 125, 32, 20, QStringLiteral("PVN Nr."), f8);
    lbl(h, QStringLiteral("QRLabel34"), 146, 32, 44, {}, f8);
    lbl(h, QStringLiteral("QRLabel10"), 125, 37, 20, QStringLiteral("Banka"), f8);
    lbl(h, QStringLiteral("QRLabel35"), 146, 37, 44, {}, f8);
    lbl(h, QStringLiteral("QRLabel11"), 125, 42, 20, QStringLiteral("Konta Nr."), f8);
    lbl(h, QStringLiteral("KONTS_FIRMA"), 146, 42, 44, {}, f8);
    lbl(h, QStringLiteral("QRLabel12"), 0, 50, 30, QStringLiteral("Laika periods :"), f8);
    lbl(h, QStringLiteral("shDatNo"), 31, 50, 25, {}, f8);
    lbl(h, QStringLiteral("QRLabel13"), 57, 50, 10, QStringLiteral("līdz"), f8);
    lbl(h, QStringLiteral("shDatLidz"), 68, 50, 25, {}, f8);
    lbl(h, QStringLiteral("shApmaksasVeids"), 100, 50, 90, {}, f8);
    // The field names are either columns of the query or the two calculated fields. The captions
    // start at 58, below the last header line, which stands at 50 and is 4.5 high.
    rep::addColumns(
        QuickRep1, h, QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("Detala"), 5), nullptr,
        {{.caption = "Datums", .field = "DAT_PAVADZ", .width = 22, .mask = "dd.mm.yyyy"},
         {.caption = "Pavadzīmes numurs", .field = "PZ_NUMURS", .width = 38},
         {.caption = "Apmaksas datums", .field = "APMAKS_DAT", .width = 25, .mask = "dd.mm.yyyy"},
         {.caption = "Summa bez PVN",
          .field = "shBezPVNSumma",
          .width = 32,
          .align = Qt::AlignRight,
          .mask = "#0.00"},
         {.caption = "PVN summa",
          .field = "shPvnSumma",
          .width = 32,
          .align = Qt::AlignRight,
          .mask = "#0.00"},
         {.caption = "Summa kopā", .field = "SUMMA", .width = 32, .align = Qt::AlignRight, .mask = "#0.00"}},
        {.captionTop = 58});
    rep::Band* f = g->footer();
    lbl(f, QStringLiteral("QRLabel14"), 0, 1, 30, QStringLiteral("KOPĀ :"), b8);
    // The x values put each total under its money column: 88 is the widths before it, 22 + 38 + 25
    // = 85, plus 3, and 121 and 154 each add a width of 32 plus 1. A changed column width has to
    // be followed here.
    const struct {
        const char *nos, *lauks;
        double x;
    } summas[] = {
        {"SumBezPVN", "shBezPVNSumma", 88}, {"SumPVN", "shPvnSumma", 121}, {"SumKopa", "SUMMA", 154}};
    for (const auto& s : summas) {
        // Tied to the group g, so the totals belong to one buyer and not to the whole print.
        rep::Sum* sum = QuickRep1.addSum(QString::fromLatin1(s.nos), QString::fromLatin1(s.lauks), g);
        rep::Element* e =
            f->addSum(QString::fromLatin1(s.nos), s.x, 1, 32, 4.5, sum, QStringLiteral("#0.00"));
        e->font = b8;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    lbl(f, QStringLiteral("QRLabel15"), 0, 8, 30, QStringLiteral("Summa vārdiem :"), f8);
    // The total in words has a sum of its own over the same column as SumKopa. The lambda captures
    // the pointer and reads the value when the footer is printed, because at this point no row has
    // been added yet. Rounding comes first so that the words are made from a money amount.
    rep::Sum* kopa = QuickRep1.addSum(QStringLiteral("VardiemSumma"), QStringLiteral("SUMMA"), g);
    f->addExpression(QStringLiteral("shSummaVardiem"), 31, 8, 159, 4.5, [kopa] {
         return QVariant(SumLat(core::roundMoney(kopa->value()), QString(), QString()));
     })->font = b8;
    lbl(f, QStringLiteral("shVaditajs"), 0, 20, 95, {}, f8);
    lbl(f, QStringLiteral("shGramatvedis"), 96, 20, 94, {}, f8);
}

void TPrKreditRekApmaksas::QuickRep1BeforePrint() {
    db::Connection& c = Savienojums();
    // The filter gives both SQL conditions and their parameters. In the query, the left join keeps
    // buyers without a bank, while the inner join to O_PAVOUT drops links without a waybill. IS
    // DISTINCT FROM also lets null values through, which a plain <> would drop. COALESCE keeps a
    // null series from turning the whole number null: null and 123 give "123".
    const SqlTeksts n = ApmaksuNosacijumi(Filtrs, Lietotajs);
    // Sales-waybill links only: order and opening-balance links hold keys of other tables.
    QString sql = QStringLiteral(
        "SELECT N_KLIENT.GNOS AS KLIENT, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.PVNKODS, N_BANKA.GNOS "
        "AS "
        "BANKA, N_KLIENT.KONTS, O_APMPAV.NR_PAVADZ, O_APMPAV.DAT_PAVADZ, O_PAVOUT.PZ_SERIJA, "
        "TRIM(COALESCE(O_PAVOUT.PZ_SERIJA, '') || ' ' || COALESCE(O_APMPAV.NR_PAVADZ, '')) AS PZ_NUMURS, "
        "O_APMPAV.SUMMA, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, O_APMAKS.ISKLIENT, "
        "O_APMAKS.APMAKS_DAT FROM O_APMAKS JOIN O_APMPAV ON O_APMPAV.ISAPMAKS = O_APMAKS.ISN JOIN N_KLIENT "
        "ON "
        "N_KLIENT.ISN = O_APMAKS.ISKLIENT LEFT JOIN N_BANKA ON N_BANKA.ISN = N_KLIENT.ISBANKA JOIN O_PAVOUT "
        "ON "
        "O_PAVOUT.ISN = O_APMPAV.ISPAVADZ WHERE O_APMAKS.SANEM_IZR = 2 AND O_APMPAV.PASUTIJUMS IS DISTINCT "
        "FROM "
        "'T' AND O_APMPAV.NR_PAVADZ IS DISTINCT FROM '*******'");
    // The base query already has a WHERE, so the filter is joined with AND, and an empty filter
    // adds nothing.
    if (!n.sql.isEmpty()) sql += QStringLiteral(" AND ") + n.sql;
    // The name sorts the buyers for reading, and ISKLIENT after it keeps two buyers of the same
    // name from mixing, which would break the grouping.
    sql += QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_APMAKS.ISKLIENT, O_APMPAV.DAT_PAVADZ, O_APMPAV.ISN");
    // The form can be printed repeatedly, so the result of the previous run is closed before the
    // statement and its parameters are replaced.
    ReportSQL.close();
    ReportSQL.setSelectSql(sql);
    for (const auto& p : n.params.items())
        ReportSQL.setParam(p.first, p.second);
    ReportSQL.setConnection(c, &Savienojums().shared());
    ReportSQL.open();
    ReportSQL.fetchAll();
    // Finds an element by the name given in the constructor and replaces its caption. The result
    // of element() is used directly, so the name has to exist in the layout.
    const auto liec = [this](const char* n, const QString& t) {
        QuickRep1.element(QString::fromLatin1(n))->caption = t;
    };
    liec("Datums", DatumsVardiem(core::today()));
    // The name is looked up only when one payment kind is chosen. If its row is not found the text
    // stays empty, and without a choice "Visi" is printed.
    const QString veids =
        !Filtrs.visiVeidi && Filtrs.veids > 0
            ? db::scalar<QString>(c, QStringLiteral("SELECT NOSAUKUMS FROM O_APMKONTI WHERE ISN = :V"),
                                  {{"V", Filtrs.veids}}, QString())
            : QStringLiteral("Visi");
    liec("shApmaksasVeids", QStringLiteral("Apmaksas veids : ") + veids);
    liec("shDatNo",
         Filtrs.visiDatumi ? QStringLiteral("01.01.1900") : Filtrs.no.toString(QStringLiteral("dd.MM.yyyy")));
    liec("shDatLidz", Filtrs.visiDatumi ? QStringLiteral("31.12.3000")
                                        : Filtrs.lidz.toString(QStringLiteral("dd.MM.yyyy")));
    db::Query isi(c,
                  QStringLiteral("SELECT FIRST 1 ISIORGNOS, ISIORGADR, ISIORGTIRADR, ISINOD_NR, ISIBANKNOS, "
                                 "ISINORREKINS FROM N_ISI"));
    isi.open();
    // The order follows the SELECT above: column 0 goes to QRLabel28 and column 5 to KONTS_FIRMA.
    // A change to either list needs the same change in the other and in the loop limit.
    const char* firma[] = {"QRLabel28", "QRLabel29", "QRLabel30", "QRLabel34", "QRLabel35", "KONTS_FIRMA"};
    for (int i = 0; i < 6; ++i)
        liec(firma[i], isi.eof() ? QString() : isi.field(i).asString());
    db::Query isi2(c, QStringLiteral("SELECT FIRST 1 VADITAJS, ISIGNOS_GRAMATV FROM N_ISI2"));
    isi2.open();
    // Appends the name in brackets after the signature line. An empty name leaves the line alone,
    // so no empty brackets are printed.
    const auto paraksts = [](const QString& t, const QString& vards) {
        return vards.isEmpty() ? t : t + QLatin1Char('(') + vards + QLatin1Char(')');
    };
    liec("shVaditajs", paraksts(QStringLiteral("Vadītājs :________________________________"),
                                isi2.eof() ? QString() : isi2.field(0).asString()));
    liec("shGramatvedis", paraksts(QStringLiteral("Grāmatvedis(-e) :____________________________"),
                                   isi2.eof() ? QString() : isi2.field(1).asString()));
}
