/*
 * Builds printed reports of one received waybill: short ones in sale or purchase prices, a
 * strict-accounting waybill, an English invoice and a receipt order. Each constructor hands
 * TPrIenakSaime a SELECT of the waybill's lines filtered by :ISN, then lays out the bands and
 * table. At print time QuickRep1BeforePrint() takes the waybill id, opens the rows, writes the
 * title and calls the form's sagatavot(), so that hook can rely on open data. The rows repeat the
 * header's fields beside the line's own, which lets galva() read them from the current row.
 * Expressions and onPrint handlers run after the constructor has returned, so they hold this,
 * copies or string literals, not references to locals.
 */
#include "documents/sanemsana/PrIenakSaime.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/Sumeng.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"
#include "platform/report/Format.h"

#include <cmath>

namespace {

// Goes straight after ":ISN", so the leading space is needed. Ordering by the line's ISN keeps the
// printed order the same from one run to the next.
const QString prsKartiba = QStringLiteral(" ORDER BY O_PRECE.ISN");

// The joins of a waybill's lines with goods, supplier and department.
const QString prsNo = QStringLiteral(
    " FROM O_PAVADZ JOIN O_PRECE ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = "
    "N_KLIENT.ISN JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN JOIN N_DEPART ON O_PAVADZ.ISNODALA = "
    "N_DEPART.ISN ");

// The lines of the short forms: dates, number, goods, quantity and the supplier.
QString prsIsaSql(const QString& vertibas) {
    // The caller's columns are spliced in between two commas, so vertibas must hold at least one
    // column and neither start nor end with a comma. The fixed columns around it are the ones
    // PrIenakGalva() and the short tables bind to by name, so an alias changed here must change
    // there too.
    return QStringLiteral("SELECT O_PAVADZ.DAT_SANEM, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.NR_PAVADZ, N_KLPREC.GNOS "
                          "PRECE, O_PRECE.ISN, O_PRECE.ISPAVADZ, O_PRECE.DAUDZUMS, ") +
           vertibas +
           QStringLiteral(", N_KLPREC.ARTIKULS, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.TELEFONS, "
                          "N_KLIENT.IDKODS, N_KLPREC.MERVIENIBA, N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2") +
           prsNo + QStringLiteral("WHERE O_PAVADZ.ISN = :ISN") + prsKartiba;
}

// Price and sum after the line's discount. ATLAIDE is a signed percentage, negative for a
// reduction: CENA 10 with ATLAIDE -10 gives 10*(1-0.1) = 9, and 3 pieces give SUMMA 27. COALESCE
// makes a missing discount count as 0; without it a null would turn the price and the sum into
// null.
const QString prsIepVertibas =
    QStringLiteral("O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) CENA, "
                   "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*O_PRECE.DAUDZUMS SUMMA");

// Shortens the column lists below. The name given here is the key by which Table::value() and
// PrsKopa::summa() find the column later, so it must be unique within a table.
rep::Column prsKol(const char* caption, const char* field, double width, const char* name,
                   bool right = false) {
    // Captions hold Latvian letters and are read as UTF-8; field and element names are plain
    // ASCII, for which Latin-1 is enough.
    return rep::Column{.caption = QString::fromUtf8(caption),
                       .field = QString::fromLatin1(field),
                       .width = width,
                       .align = right ? Qt::AlignRight : Qt::AlignLeft,
                       .name = QString::fromLatin1(name)};
}

// A summary band with totals placed under the table's columns.
struct PrsKopa {
    // Holds references only, so an instance must not outlive the report and the table it was made
    // from; the constructors use it as a local.
    rep::Report& r;
    const rep::Table& t;
    rep::Band* band;
    // Adds a running sum of one field and prints it under a column, taking left edge and width
    // from that column so the total stays aligned when widths change. The element is returned so
    // that the caller can attach an onPrint handler to it.
    rep::Element* summa(const char* name, const char* field, const char* kolonna, const char* mask) {
        rep::Sum* s = r.addSum(QString::fromLatin1(name), QString::fromLatin1(field));
        // kolonna must be the name of a column already in the table, as the result is used without
        // a check.
        const rep::Element* k = t.value(QString::fromLatin1(kolonna));
        rep::Element* e =
            band->addSum(QString::fromLatin1(name), k->left, 1, k->width, 4.5, s, QString::fromLatin1(mask));
        e->font = rep::defaultFont(8, true);
        e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    }
};

// The firm's bank line from N_ISI.
QString prsFirmasBanka(db::Connection& c) {
    // Makes three separate lookups, one for each part, and joins them with fixed words. A part
    // with no value leaves its word standing, so the line keeps its shape.
    return PrIenakIestatijums(c, "N_ISI", "ISIBANKNOS") + QStringLiteral(" kods ") +
           PrIenakIestatijums(c, "N_ISI", "ISIBANKKODS") + QStringLiteral(" konts ") +
           PrIenakIestatijums(c, "N_ISI", "ISINORREKINS");
}

} // namespace

// Drops the time of day. A null value becomes an invalid QDate, which Qt formats as an empty
// string, so headings come out without a date instead of with a false one.
QDate PrIenakDatums(const db::Value& v) {
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// Reads one setting from the first row of a settings table, the row with the lowest ISN. An empty
// table gives a null string. The query runs again at each call, so a handler that uses it prints
// the value stored at that moment.
QString PrIenakIestatijums(db::Connection& c, const char* tabula, const char* lauks) {
    // Identifiers can't be bound as parameters, so table and column go into the SQL text as they
    // stand. Pass fixed names written in the code, as the callers here do.
    db::Query q(
        c, QStringLiteral("SELECT %1 FROM %2 ORDER BY ISN").arg(QLatin1String(lauks), QLatin1String(tabula)),
        &c.shared());
    q.open();
    return q.eof() ? QString() : q.field(QString::fromLatin1(lauks)).asString();
}

// Joins prefix, number and day into a heading: prefix "Nr. " with number " 125 " gives "Nr. 125-"
// followed by the day as dd.MM.yyyy. The number is trimmed so that no gap appears before the dash.
QString PrIenakVirsraksts(const QString& prefikss, const db::Value& nr, const db::Value& datums) {
    return prefikss + nr.toString().trimmed() + QLatin1Char('-') +
           PrIenakDatums(datums).toString(QStringLiteral("dd.MM.yyyy"));
}

// Adds the title band shared by the short forms and hands the heading label back through
// virsraksts. The label stays empty here because the number and date are known only once the rows
// are open; QuickRep1BeforePrint() fills it in.
rep::Band* PrIenakGalva(rep::Report& r, double platums, rep::Element** virsraksts) {
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);
    rep::Band* b = r.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 38);
    *virsraksts = b->addLabel(QStringLiteral("QRLabelTitle"), 0, 0, platums, 7, QString());
    (*virsraksts)->font = rep::defaultFont(12, true);
    (*virsraksts)->align = Qt::AlignHCenter | Qt::AlignTop;
    // Each field named here must be a column of the form's SELECT. The captions end up in labels
    // numbered from QRLabelG1, the values in elements with the names listed.
    const struct {
        const char *name, *caption, *field;
    } rindas[] = {
        {"QRDBText1", "Saņemšanas datums :", "DAT_SANEM"},
        {"QRDBText2", "Piegādātājs :", "KLIENTS"},
        {"QRDBText3", "Adrese :", "ADRESE"},
        {"QRDBText4", "Telefons :", "TELEFONS"},
        {"QRDBText5", "Klienta kods :", "IDKODS"},
        {"QRDBText6", "Nodaļa :", "NODALA"},
    };
    // Rows start at 9, below the heading's 7. Six rows at a step of 4.8 put the last one at 33 and
    // its lower edge at 37.5, which just fits the band's 38. Another row needs a higher band.
    double y = 9;
    int n = 1;
    for (const auto& rr : rindas) {
        b->addLabel(QStringLiteral("QRLabelG%1").arg(n++), 0, y, 40, 4.5, QString::fromUtf8(rr.caption))
            ->font = f8;
        b->addField(QString::fromLatin1(rr.name), 41, y, 150, 4.5, QString::fromLatin1(rr.field))->font = b8;
        y += 4.8;
    }
    return b;
}

// Common set-up for the forms. virsraksts is the heading's prefix and has effect only in a form
// that sets QRLabelTitle; the ones that compose their own heading pass an empty string.
TPrIenakSaime::TPrIenakSaime(db::Connection& db, const QString& name, const QString& caption,
                             const QString& sql, const QString& virsraksts)
    : TDrukasForma(db, name, caption), m_sql(sql), m_virsraksts(virsraksts) {
    // A waybill without lines yields no rows, because the lines are joined with an inner join. The
    // report is still printed then, with an empty table.
    QuickRep1.printIfEmpty = true;
    QuickRep1.lastPageFooter = true;
    ReportSQL.setSelectSql(sql);
}

// Reads a column from the current row. The waybill's own columns are equal in all rows, so for
// them it doesn't matter how far printing has got; for a line's column such as NODOKLIS the result
// depends on the row.
db::Value TPrIenakSaime::galva(const QString& field) const {
    // Without an open, non-empty set and a current row the result is a default Value, so handlers
    // can call this for an empty waybill without testing first.
    if (!ReportSQL.active() || ReportSQL.isEmpty() || ReportSQL.row() < 0) return db::Value();
    return ReportSQL.value(ReportSQL.row(), field);
}

// Prepares one run, and the order matters: the id must be set before the rows are opened, and the
// rows must be open before the heading and sagatavot() read them through galva().
void TPrIenakSaime::QuickRep1BeforePrint() {
    // The parameter is optional. When it isn't passed, PavadzIsn keeps the value it already has,
    // so a caller may also set the member directly.
    if (Parametrs(QStringLiteral("PavadzIsn")).isValid())
        PavadzIsn = Parametrs(QStringLiteral("PavadzIsn")).toInt();
    AtvertRindas(QStringLiteral("ISN"), PavadzIsn);
    // Ends on the first row, which is what galva() reads in the steps below.
    ReportSQL.last();
    ReportSQL.first();
    // Forms with a heading of their own have no label here and skip this step. They fill the
    // heading in sagatavot() or by an expression.
    if (QRLabelTitle)
        QRLabelTitle->caption = PrIenakVirsraksts(m_virsraksts, galva(QStringLiteral("NR_PAVADZ")),
                                                  galva(QStringLiteral("DAT_SANEM")));
    // Comes last so that a form can replace anything set above and can use both PavadzIsn and the
    // open rows.
    sagatavot();
}

// Page footer with page number, print date and the firm's name. The name is set against the right
// edge: with platums 190 its label runs from 100 to 190, clear of the date, which ends at 77.
void TPrIenakSaime::kajeneArFirmu(double platums) {
    rep::Band* k = QuickRep1.addBand(rep::BandKind::PageFooter, QStringLiteral("QRBand5"), 6);
    k->frame.top = true;
    const QFont f8 = rep::defaultFont(8);
    k->addSysData(QStringLiteral("QRSysData1"), 0, 1, 30, 4, rep::SysDataKind::PageNumber,
                  QStringLiteral("Lappuse : "))
        ->font = f8;
    k->addSysData(QStringLiteral("QRSysData2"), 32, 1, 45, 4, rep::SysDataKind::Date,
                  QStringLiteral("Drukāts : "))
        ->font = f8;
    rep::Element* firma = k->addLabel(QStringLiteral("lbFirma"), platums - 90, 1, 90, 4, QString());
    firma->font = f8;
    firma->align = Qt::AlignRight | Qt::AlignTop;
    // The name is looked up while the footer prints, not when the form is built, so a form kept
    // open picks up a changed setting. The footer repeats on each page, and so does the query.
    firma->onPrint = [this](QString& s) { s = PrIenakIestatijums(Savienojums(), "N_ISI", "ISIORGNOS"); };
}

// The plainer footer, with the date alone. It uses the same band name as kajeneArFirmu(), so a
// form calls one or the other, not both.
void TPrIenakSaime::kajeneDatums() {
    rep::Band* k = QuickRep1.addBand(rep::BandKind::PageFooter, QStringLiteral("QRBand5"), 6);
    k->addSysData(QStringLiteral("QRSysData2"), 0, 1, 60, 4, rep::SysDataKind::Date,
                  QStringLiteral("Drukāts : "))
        ->font = rep::defaultFont(8);
}

// ---- short form in sale prices

TPrIenakShort::TPrIenakShort(db::Connection& db)
    : TPrIenakSaime(
          db, QStringLiteral("PrIenakShort"), QStringLiteral("IENĀKOŠĀ PAVADZĪME"),
          prsIsaSql(QStringLiteral("O_PRECE.PARD_CENA, O_PRECE.PARD_CENA*O_PRECE.DAUDZUMS PARDSUMMA, "
                                   "O_PRECE.NODOKLIS, N_KLPREC.NODOKLIS PARD_NODOKLIS, O_PRECE.ISPRECE, "
                                   "O_PAVADZ.ISNODALA")),
          QStringLiteral("SAŅEMŠANAS PAVADZĪME Nr. ")) {
    // These two columns aren't in the SELECT; ReportSQLCalcFields() fills them for each row. The
    // size 250 must match the cut made there.
    ReportSQL.addCalcField(QStringLiteral("Prece2Artikuls"), db::FieldType::Text, 250);
    ReportSQL.addCalcField(QStringLiteral("IrParcen"), db::FieldType::Text, 1);
    for (const char* f : {"DAUDZUMS", "PARD_CENA", "PARDSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { ReportSQLCalcFields(ds); };
    PrIenakGalva(QuickRep1, 190, &QRLabelTitle);
    // The widths add up to 182, within the 190 used for the title and the footer. A wider column
    // has to take its room from another one.
    const rep::Table t =
        rep::addTable(QuickRep1,
                      {prsKol("Artikuls", "ARTIKULS", 22, "DTArtikuls"),
                       prsKol("Zovade nosaukums / 2. artikuls", "Prece2Artikuls", 70, "DTNosaukums"),
                       prsKol("Mērv.", "MERVIENIBA", 12, "DTMervieniba"),
                       prsKol("Daudzums", "DAUDZUMS", 18, "DTDaudzums", true),
                       prsKol("Pārd.cena ar PVN", "PARD_CENA", 22, "DTPardCena", true),
                       prsKol("Pārd.summa ar PVN", "PARDSUMMA", 24, "DTPardSumma", true),
                       prsKol("Ir pārc.", "IrParcen", 14, "DTIrParcen")},
                      {.header = QStringLiteral("QRBand2"), .detail = QStringLiteral("QRBand3")});
    // The joined name can be longer than its column, so this cell may grow in height instead of
    // being cut off.
    t.value(QStringLiteral("DTNosaukums"))->stretch = true;
    PrsKopa k{QuickRep1, t, QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 7)};
    k.band->frame.top = true;
    k.band->addLabel(QStringLiteral("QRLabelKopa"), 0, 1, 20, 4.5, QStringLiteral("Kopā"))->font =
        rep::defaultFont(8, true);
    k.summa("QRExprDaudz", "DAUDZUMS", "DTDaudzums", "#0.000");
    k.summa("QRExprSumma", "PARDSUMMA", "DTPardSumma", "#0.00");
    kajeneArFirmu(190);
}

// Fills the calculated columns of one row. It needs DAT_SANEM, ISNODALA and ISPRECE, which is why
// the SELECT fetches the two ids although no column prints them.
void TPrIenakShort::ReportSQLCalcFields(db::DataSet& ds) {
    // Goods name and second article number are joined with " / " and cut to the declared 250
    // characters. The separator stays even when ARTIKULS2 is empty.
    ds.field(u"Prece2Artikuls")
        .setValue((ds.field(u"PRECE").asString() + QStringLiteral(" / ") + ds.field(u"ARTIKULS2").asString())
                      .left(250));
    // Looks for an O_PARCPV record of the receipt date and the waybill's department that contains
    // these goods. One hit is enough, hence FIRST 1. The query runs for each calculated row, so
    // its cost grows with the length of the waybill.
    db::Query q(
        Savienojums(),
        QStringLiteral("SELECT FIRST 1 O_PARCPV.ISN FROM O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = "
                       "O_PARCPV.ISN WHERE O_PARCPV.DATUMS = :DATUMS AND O_PARCPV.ISNODALA = :ISNODALA AND "
                       "O_PARCPR.ISPRECE = :ISPRECE"),
        &Savienojums().shared());
    q.setParam(u"DATUMS", ds.field(u"DAT_SANEM").value());
    q.setParam(u"ISNODALA", ds.field(u"ISNODALA").asInt());
    q.setParam(u"ISPRECE", ds.field(u"ISPRECE").asInt());
    q.open();
    // A found record marks the line with "X"; otherwise the column is blank. The field is one
    // character long.
    ds.field(u"IrParcen").setValue(!q.eof() && q.field(u"ISN").asInt() > 0 ? QStringLiteral("X") : QString());
}

// ---- short forms in purchase prices

TPrIenakShortIepCena::TPrIenakShortIepCena(db::Connection& db)
    : TPrIenakShortIepCena(db, QStringLiteral("PrIenakShortIepCena"), false) {}

// Builds both purchase-price forms. With arAtlikumiem the SELECT gains a subquery that adds up the
// O_TEKATLIK rows for the line's goods in the waybill's department, and the table shows that stock
// instead of the unit and the second article number.
TPrIenakShortIepCena::TPrIenakShortIepCena(db::Connection& db, const QString& name, bool arAtlikumiem)
    : TPrIenakSaime(
          db, name, QStringLiteral("IENĀKOŠĀ PAVADZĪME"),
          prsIsaSql(prsIepVertibas +
                    (arAtlikumiem ? QStringLiteral(", (SELECT SUM(O_TEKATLIK.ATLIKUMS) FROM O_TEKATLIK "
                                                   "WHERE O_TEKATLIK.ISNODALA = O_PAVADZ.ISNODALA AND "
                                                   "O_TEKATLIK.ISPRECE = O_PRECE.ISPRECE) ATLIKUMS")
                                  : QString())),
          QStringLiteral("SAŅEMŠANAS PAVADZĪME Nr. ")) {
    for (const char* f : {"DAUDZUMS", "CENA", "SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"ATLIKUMS", QStringLiteral("0.000"));
    // Prece2Artikuls exists only in the variant without stock. The column list below makes the
    // same choice, and the two must agree, or a column would be bound to a field that isn't there.
    if (!arAtlikumiem) {
        ReportSQL.addCalcField(QStringLiteral("Prece2Artikuls"), db::FieldType::Text, 250);
        ReportSQL.onCalcFields = [](db::DataSet& ds) {
            ds.field(u"Prece2Artikuls")
                .setValue((ds.field(u"PRECE").asString() + QStringLiteral(" / ") +
                           ds.field(u"ARTIKULS2").asString())
                              .left(250));
        };
    }
    PrIenakGalva(QuickRep1, 190, &QRLabelTitle);
    // The columns are put together step by step because the variants differ in the middle and at
    // the end. The widths total 168 without stock and 180 with it, both inside the 190 of the page
    // layout.
    std::vector<rep::Column> kol{prsKol("Artikuls", "ARTIKULS", 22, "DTArtikuls")};
    if (arAtlikumiem)
        kol.push_back(prsKol("Zovade nosaukums", "PRECE", 70, "DTNosaukums"));
    else {
        // Both variants name this column DTNosaukums though the field differs, so the stretch
        // setting below works for either.
        kol.push_back(prsKol("Zovade nosaukums / 2. artikuls", "Prece2Artikuls", 70, "DTNosaukums"));
        kol.push_back(prsKol("Mērv.", "MERVIENIBA", 12, "DTMervieniba"));
    }
    kol.push_back(prsKol("Daudzums", "DAUDZUMS", 18, "DTDaudzums", true));
    kol.push_back(prsKol("Iep.cena bez PVN", "CENA", 22, "DTCena", true));
    kol.push_back(prsKol("Iep.summa bez PVN", "SUMMA", 24, "DTSumma", true));
    if (arAtlikumiem) kol.push_back(prsKol("Tekošais atlikums", "ATLIKUMS", 24, "DTAtlikums", true));
    const rep::Table t = rep::addTable(
        QuickRep1, kol, {.header = QStringLiteral("QRBand2"), .detail = QStringLiteral("QRBand3")});
    t.value(QStringLiteral("DTNosaukums"))->stretch = true;
    PrsKopa k{QuickRep1, t, QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 7)};
    k.band->frame.top = true;
    k.band->addLabel(QStringLiteral("QRLabelKopa"), 0, 1, 20, 4.5, QStringLiteral("Kopā"))->font =
        rep::defaultFont(8, true);
    k.summa("QRExprDaudz", "DAUDZUMS", "DTDaudzums", "#0.000");
    // Gathers the elements to be masked: price, line sum, the total and, where present, the stock.
    // Another column that reveals purchase prices has to be added here, otherwise it prints for
    // users who may not see them.
    std::vector<rep::Element*> slepti{t.value(QStringLiteral("DTCena")), t.value(QStringLiteral("DTSumma")),
                                      k.summa("QRExprSumma", "SUMMA", "DTSumma", "#0.00")};
    if (arAtlikumiem) slepti.push_back(t.value(QStringLiteral("DTAtlikums")));
    // a user who may not see purchase prices gets a rule in their place
    for (rep::Element* e : slepti)
        e->onPrint = [this](QString& s) {
            // The flag is read at print time through this, since it gets its value in sagatavot(),
            // after the handlers are attached. Only the printed text is replaced; the totals are
            // still added up from the real numbers.
            if (NERADITIEPCENU) s = QStringLiteral("---");
        };
    kajeneArFirmu(190);
}

// Takes the flag from the parameters before the first line prints. When the parameter is missing,
// the member keeps its present value.
void TPrIenakShortIepCena::sagatavot() {
    if (Parametrs(QStringLiteral("NERADITIEPCENU")).isValid())
        NERADITIEPCENU = Parametrs(QStringLiteral("NERADITIEPCENU")).toBool();
}

TPrIenakShortIepCenaTekAtlik::TPrIenakShortIepCenaTekAtlik(db::Connection& db)
    : TPrIenakShortIepCena(db, QStringLiteral("PrIenakShortIepCenaTekAtlik"), true) {}

// ---- strict-accounting waybill

TPrIenakStingraPZ::TPrIenakStingraPZ(db::Connection& db)
    : TPrIenakSaime(
          db, QStringLiteral("PrIenakStingraPZ"), QStringLiteral("IENĀKOŠĀ PAVADZĪME"),
          QStringLiteral(
              "SELECT O_PAVADZ.DAT_SANEM, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.NR_PAVADZ, O_PAVADZ.PZ_SERIJA, "
              "N_KLPREC.GNOS PRECE, O_PRECE.ISN, O_PRECE.ISPAVADZ, O_PRECE.DAUDZUMS, ") +
              prsIepVertibas +
              QStringLiteral(
                  ", O_PRECE.NODOKLIS, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, N_KLIENT.GNOS KLIENTS, "
                  "N_KLIENT.ADRESE, N_KLIENT.TELEFONS, N_KLIENT.IDKODS, N_KLIENT.PVNKODS, "
                  "N_KLIENT.KONTS, N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2, N_BANKA.GNOS BANKA, "
                  "N_BANKA.KODS BANKKODS, O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PVNSUMMA, O_PAVADZ.KOPSUMMA") +
              prsNo +
              // a supplier without a bank still prints its lines
              QStringLiteral(
                  "LEFT JOIN N_BANKA ON N_KLIENT.ISBANKA = N_BANKA.ISN WHERE O_PAVADZ.ISN = :ISN") +
              prsKartiba,
          QString()) {
    // Quantities, prices and line sums print with three decimals, while the waybill's stored
    // totals are money and print with two.
    for (const char* f : {"DAUDZUMS", "CENA", "SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f : {"BEZPVNSUMMA", "PVNSUMMA", "KOPSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true), b11 = rep::defaultFont(11, true);

    // The supplier's rows and the receiver's rows share this band. With the gap between the groups
    // the last row starts at 49.4 and ends at 53.9, so the height of 62 leaves a margin below.
    rep::Band* g = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 62);
    rep::Element* nr = g->addExpression(QStringLiteral("QRExprNumurs"), 0, 0, 190, 7, [this] {
        return QVariant(QStringLiteral("PAVADZĪME Nr. ") +
                        galva(QStringLiteral("PZ_SERIJA")).toString().trimmed() + QLatin1Char(' ') +
                        galva(QStringLiteral("NR_PAVADZ")).toString().trimmed());
    });
    nr->font = b11;
    nr->align = Qt::AlignHCenter | Qt::AlignTop;
    double y = 9;
    // Adds one caption and value pair and moves y down, so the order of the calls is the printed
    // order. The value is a callback because no row is open while the form is being built.
    auto rinda = [&](const char* name, const char* caption, std::function<QVariant()> v) {
        g->addLabel(QStringLiteral("lb") + QString::fromLatin1(name), 0, y, 40, 4.5,
                    QString::fromUtf8(caption))
            ->font = f8;
        g->addExpression(QString::fromLatin1(name), 41, y, 149, 4.5, std::move(v))->font = b8;
        y += 4.8;
    };
    // Makes a callback that prints one header column as text. It keeps the pointer f until
    // printing, so f must be a string literal or something that lives as long as the report.
    auto lauks = [this](const char* f) {
        return [this, f] { return QVariant(galva(QString::fromLatin1(f)).toString()); };
    };
    rinda("shDatums", "Saņemšanas datums :", [this] {
        return QVariant(
            PrIenakDatums(galva(QStringLiteral("DAT_SANEM"))).toString(QStringLiteral("dd.MM.yyyy")));
    });
    rinda("shPiegadatajs", "Piegādātājs :", lauks("KLIENTS"));
    rinda("shAdrese", "Adrese :", lauks("ADRESE"));
    rinda("shRegNr", "Reģ. Nr :", lauks("PVNKODS"));
    rinda("shBanka", "Bankas rekvizīti :", [this] {
        return QVariant(galva(QStringLiteral("BANKA")).toString() + QStringLiteral(" kods ") +
                        galva(QStringLiteral("BANKKODS")).toString() + QStringLiteral(" konts ") +
                        galva(QStringLiteral("KONTS")).toString());
    });
    rinda("shNodala", "Nodaļa :", lauks("NODALA"));
    // An extra gap separates the supplier's details, read from the waybill's row, from the
    // receiver's, read from the settings.
    y += 2;
    rinda("shSanemejs",
          "Saņēmējs :", [this] { return QVariant(PrIenakIestatijums(Savienojums(), "N_ISI", "ISIORGNOS")); });
    rinda("shSanAdrese",
          "Adrese :", [this] { return QVariant(PrIenakIestatijums(Savienojums(), "N_ISI", "ISIORGADR")); });
    rinda("shSanBanka", "Bankas rekvizīti :", [this] { return QVariant(prsFirmasBanka(Savienojums())); });

    const rep::Table t =
        rep::addTable(QuickRep1,
                      {prsKol("Artikuls", "ARTIKULS", 22, "DTArtikuls"),
                       prsKol("Zovade nosaukums", "PRECE", 70, "DTNosaukums"),
                       prsKol("Mērv.", "MERVIENIBA", 12, "DTMervieniba"),
                       prsKol("Daudzums", "DAUDZUMS", 18, "DTDaudzums", true),
                       prsKol("Iep.cena bez PVN", "CENA", 22, "DTCena", true),
                       prsKol("Iep.summa bez PVN", "SUMMA", 24, "DTSumma", true)},
                      {.header = QStringLiteral("QRBand2"), .detail = QStringLiteral("QRBand3")});
    t.value(QStringLiteral("DTNosaukums"))->stretch = true;

    PrsKopa k{QuickRep1, t, QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 70)};
    k.band->frame.top = true;
    k.summa("QRExprDaudz", "DAUDZUMS", "DTDaudzums", "#0.000");
    const rep::Element* sumK = t.value(QStringLiteral("DTSumma"));
    // The captions of the totals end two units left of the sum column: they start 50 before it and
    // are 48 wide.
    const double capL = sumK->left - 50;
    // Adds one of the waybill's stored totals, placed under the line sums. These are header
    // columns and not sums of the printed lines. The caption is returned so that its text can be
    // changed at print time.
    auto kopa = [&](const char* cap, const char* name, double yy, const char* field) {
        rep::Element* c = k.band->addLabel(QStringLiteral("lb") + QString::fromLatin1(name), capL, yy, 48,
                                           4.5, QString::fromUtf8(cap));
        c->font = f8;
        c->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* v = k.band->addField(QString::fromLatin1(name), sumK->left, yy, sumK->width, 4.5,
                                           QString::fromLatin1(field));
        v->font = b8;
        v->align = Qt::AlignRight | Qt::AlignTop;
        return c;
    };
    kopa("Kopā", "QRDBTextBez", 6, "BEZPVNSUMMA");
    // The fixed caption is only a starting text: PvnUzraksts() replaces it at print time, when the
    // tax total and the shares by rate are known.
    kopa("PVN 21 %", "QRDBTextPVN", 11, "PVNSUMMA")->onPrint = [this](QString& s) { s = PvnUzraksts(); };
    kopa("Kopā ar PVN", "QRDBTextKop", 16, "KOPSUMMA");
    // Caption and value labels for the reduced rates, on the left at heights 6 and 11, level with
    // the first two totals. In each pair, index 0 is the caption and index 1 the amount;
    // sagatavot() relies on that order.
    const char* pvnNosaukumi[2][2] = {{"shPVN12Label", "shPVN12Value"}, {"shPVN5Label", "shPVN5Value"}};
    for (int i = 0; i < 2; ++i) {
        rep::Element** e = i == 0 ? m_pvn12 : m_pvn5;
        e[0] = k.band->addLabel(QString::fromLatin1(pvnNosaukumi[i][0]), 0, 6 + 5 * i, 16, 4.5,
                                i == 0 ? QStringLiteral("PVN 12 %") : QStringLiteral("PVN 5 %"));
        e[1] = k.band->addLabel(QString::fromLatin1(pvnNosaukumi[i][1]), 17, 6 + 5 * i, 20, 4.5, QString());
        e[0]->font = e[1]->font = f8;
    }
    k.band->addLabel(QStringLiteral("lbApmaksai"), 0, 23, 30, 4.5, QStringLiteral("Summa apmaksai :"))->font =
        f8;
    // The amount in words is made from the stored KOPSUMMA, the same figure as in the row of the
    // total with VAT, so words and number agree. It may wrap on to more lines, hence the stretch.
    rep::Element* vardiem = k.band->addExpression(QStringLiteral("shVardiem"), 31, 23, 159, 4.5, [this] {
        return QVariant(SumLat(galva(QStringLiteral("KOPSUMMA")).toDouble(), QString(), QString()));
    });
    vardiem->font = rep::defaultFont(8, true);
    vardiem->stretch = true;
    // Adds one signature block: role, name line, receipt date in words and the place for signature
    // and stamp. The name is appended to each element's own prefix to keep names apart. A block is
    // 90 wide, so the two at 0 and 100 don't touch.
    auto paraksts = [&](const char* loma, const char* name, double x) {
        k.band
            ->addLabel(QStringLiteral("lb") + QString::fromLatin1(name), x, 32, 90, 4.5,
                       QString::fromUtf8(loma))
            ->font = b8;
        k.band
            ->addLabel(QStringLiteral("lbVards") + QString::fromLatin1(name), x, 37, 90, 4.5,
                       QStringLiteral("Vārds, uzvārds ____________________________"))
            ->font = f8;
        k.band
            ->addExpression(
                QStringLiteral("DatVard") + QString::fromLatin1(name), x, 42, 90, 4.5,
                [this] { return QVariant(DatumsVardiem(PrIenakDatums(galva(QStringLiteral("DAT_SANEM"))))); })
            ->font = f8;
        k.band
            ->addLabel(QStringLiteral("lbParaksts") + QString::fromLatin1(name), x + 18, 48, 60, 4.5,
                       QStringLiteral("(paraksts   Z.V)"))
            ->font = f8;
    };
    paraksts("Izsniedza :", "Izsniedza", 0);
    paraksts("Pieņēma :", "Pienema", 100);
    kajeneDatums();
}

// Works out the tax figures for this waybill before anything prints. PvnUzraksts() and the labels
// for the reduced rates depend on them, and they are computed anew at each run, so nothing carries
// over from the waybill printed before.
void TPrIenakStingraPZ::sagatavot() {
    // the settings' default rate at the run
    db::Connection& c = Savienojums();
    m_defPvn = db::scalar<double>(c, QStringLiteral("SELECT FIRST 1 DEF_PVN FROM N_ISI2 ORDER BY ISN"), {}, 0,
                                  &c.shared());
    // Tax of the lines at one rate, after discount. With CENA 10, DAUDZUMS 3, ATLAIDE -10 and
    // NODOKLIS 12 a line gives 10*3*0.12*0.9 = 3.24. The sum is taken over the unrounded lines.
    db::Query q(
        c,
        QStringLiteral("SELECT SUM(CENA*DAUDZUMS*(COALESCE(NODOKLIS,0)/100)*(1+COALESCE(ATLAIDE,0)/100)) "
                       "SUMMA FROM O_PRECE WHERE "
                       "ISPAVADZ = :ISPAVADZ AND NODOKLIS = :NODOKLIS"),
        &Savienojums().shared());
    // One query serves both rates: it is bound, opened, read and closed before the next pass. Each
    // result is rounded to money once, after summing, so that it can be compared with the stored
    // PVNSUMMA.
    for (double* likme : {&Pvn12, &Pvn5}) {
        q.setParam(u"ISPAVADZ", PavadzIsn);
        q.setParam(u"NODOKLIS", likme == &Pvn12 ? 12 : 5);
        q.open();
        *likme = core::roundMoney(q.eof() ? 0.0 : q.field(u"SUMMA").asDouble());
        q.close();
    }
    // The four labels are shown or hidden together. With Pvn12 3.24 and Pvn5 0 both rows print,
    // the second as 0.00. The flag is written at each run, in both directions, so a form used
    // again doesn't keep the earlier state.
    const bool ir = Pvn12 + Pvn5 > 0;
    for (rep::Element* e : {m_pvn12[0], m_pvn12[1], m_pvn5[0], m_pvn5[1]})
        e->enabled = ir;
    m_pvn12[1]->caption = core::format(u"%10.2f", {Pvn12}).trimmed();
    m_pvn5[1]->caption = core::format(u"%10.2f", {Pvn5}).trimmed();
}

// Chooses the caption beside the tax total by comparing the stored total with the shares at 12 and
// 5 percent. The order of the tests matters: each later one assumes that the earlier cases are
// gone.
QString TPrIenakStingraPZ::PvnUzraksts() const {
    const double kopa = galva(QStringLiteral("PVNSUMMA")).toDouble();
    const QString pamata = QStringLiteral("PVN ") + core::shortestText(m_defPvn);
    // No tax at all: the caption shows the rate of the current line, so a waybill whose line has
    // NODOKLIS 0 reads "PVN 0%".
    if (kopa == 0)
        return QStringLiteral("PVN ") + core::shortestText(galva(QStringLiteral("NODOKLIS")).toDouble()) +
               QLatin1Char('%');
    // The whole tax is at 12 percent, for example total 3.24 and Pvn12 3.24. The comparison is
    // made as money because both sides are floating-point numbers.
    if (Pvn12 != 0 && core::sameMoney(kopa, Pvn12)) return QStringLiteral("PVN 12 % Kopā");
    // No line carries tax at a reduced rate, so the total is put down to the default rate: with
    // m_defPvn 21 the caption is "PVN 21%".
    if (Pvn12 == 0 && Pvn5 == 0) return pamata + QLatin1Char('%');
    // What remains after the reduced rates is shown as the tax at the default rate. Total 24.24
    // with Pvn12 3.24 and Pvn5 0 leaves 21.00, and with a default of 21 the caption reads "PVN 21
    // %21.00 Kopā PVN".
    const double atlikums = kopa - Pvn12 - Pvn5;
    // A remainder under one cent is rounding noise: the reduced rates cover the total, for example
    // 3.24 + 5.00 = 8.24, and no default rate is named.
    if (std::abs(atlikums) < 0.01) return QStringLiteral(" Kopā PVN");
    return pamata + QStringLiteral(" %") + core::formatFloat(u"0.00", atlikums) + QStringLiteral(" Kopā PVN");
}

// ---- English invoice

TPrIenakRubex::TPrIenakRubex(db::Connection& db)
    : TPrIenakSaime(
          db, QStringLiteral("PrIenakRubex"), QStringLiteral("IENĀKOŠĀ PAVADZĪME"),
          QStringLiteral(
              "SELECT O_PAVADZ.DAT_SANEM, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.NR_PAVADZ, O_PAVADZ.PZ_SERIJA, "
              "O_PAVADZ.NETOSVARS, O_PAVADZ.BRUTOSVARS, O_PAVADZ.IEPAK_STIKLS, O_PAVADZ.IEPAK_PLASTMASA, "
              "O_PAVADZ.IEPAK_METALS, O_PAVADZ.IEPAK_PAPIRS_KOMPON, O_PAVADZ.IEPAK_KOKSNE, "
              "O_PAVADZ.IEPAK_PET, N_KLPREC.GNOS2 PRECE, O_PRECE.ISN, O_PRECE.ISPAVADZ, "
              "O_PRECE.DAUDZUMS, O_PRECE.CENA_PAP2, O_PRECE.CENA_PAP2*O_PRECE.DAUDZUMS SUMMA, "
              "N_KLPREC.ARTIKULS, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.TELEFONS, "
              "N_KLIENT.IDKODS, N_KLIENT.PVNKODS, N_DEPART.GNOS NODALA, N_KLPREC.ARTIKULS2") +
              prsNo + QStringLiteral("WHERE O_PAVADZ.ISN = :ISN") + prsKartiba,
          QString()) {
    // This form prints whole quantities and prices with four decimals. Goods names come from GNOS2
    // and prices from CENA_PAP2, so neither the purchase price nor its discount enters the sums
    // here.
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"CENA_PAP2", QStringLiteral("0.0000"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.00"));
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);
    rep::Band* g = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 40);
    rep::Element* nr = g->addExpression(QStringLiteral("QRExprInvoice"), 0, 0, 190, 7, [this] {
        return QVariant(QStringLiteral("Invoice Nr : ") +
                        galva(QStringLiteral("PZ_SERIJA")).toString().trimmed() + QLatin1Char(' ') +
                        galva(QStringLiteral("NR_PAVADZ")).toString().trimmed());
    });
    nr->font = rep::defaultFont(12, true);
    // Adds a party's block: a heading and three lines, at 14, 18.8 and 23.6. The callback receives
    // the line's index from 0 to 2. Both rinda and i are captured by value, because each
    // expression runs long after this loop has ended.
    auto bloks = [&](const char* name, const char* loma, double x, std::function<QString(int)> rinda) {
        g->addLabel(QStringLiteral("lb") + QString::fromLatin1(name), x, 9, 90, 4.5,
                    QString::fromLatin1(loma))
            ->font = b8;
        for (int i = 0; i < 3; ++i)
            g->addExpression(QString::fromLatin1(name) + QString::number(i + 1), x, 14 + 4.8 * i, 90, 4.5,
                             [rinda, i] { return QVariant(rinda(i)); })
                ->font = f8;
    };
    // The sender comes from the waybill's row: name, address and VAT number, in the order of the
    // index.
    bloks("shSender", "SENDER :", 0, [this](int i) {
        return galva(QString::fromLatin1(i == 0 ? "KLIENTS" : i == 1 ? "ADRESE" : "PVNKODS")).toString();
    });
    // The receiver comes from the settings: name, address and the joined bank line. Each line is
    // read from the database when it prints.
    bloks("shReceiver", "RECEIVER :", 100, [this](int i) {
        db::Connection& c = Savienojums();
        return i == 0   ? PrIenakIestatijums(c, "N_ISI", "ISIORGNOS")
               : i == 1 ? PrIenakIestatijums(c, "N_ISI", "ISIORGADR")
                        : prsFirmasBanka(c);
    });
    const rep::Table t = rep::addTable(
        QuickRep1,
        {prsKol("Article", "ARTIKULS", 25, "DTArtikuls"), prsKol("Name of goods", "PRECE", 90, "DTNosaukums"),
         prsKol("Quant.", "DAUDZUMS", 20, "DTDaudzums", true),
         prsKol("Price EUR", "CENA_PAP2", 24, "DTCena", true),
         prsKol("Summ EUR", "SUMMA", 26, "DTSumma", true)},
        {.header = QStringLiteral("QRBand2"), .detail = QStringLiteral("QRBand3")});
    t.value(QStringLiteral("DTNosaukums"))->stretch = true;
    PrsKopa k{QuickRep1, t, QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 62)};
    k.band->frame.top = true;
    k.band->addLabel(QStringLiteral("lbTotal"), 0, 1, 20, 4.5, QStringLiteral("Total"))->font = b8;
    rep::Element* total = k.summa("QRExprTotal", "SUMMA", "DTSumma", "#0.00");
    // Starts empty and is filled by the handler of the total, so it stands after the total in the
    // band. Moved ahead of it, the label would print before its text is set.
    rep::Element* vardiem = k.band->addLabel(QStringLiteral("shTotalWords"), 0, 6, 190, 4.5, QString());
    vardiem->font = f8;
    vardiem->stretch = true;
    // the words follow the printed total
    total->onPrint = [vardiem](QString& s) {
        vardiem->caption =
            SumEng(rep::parseNumber(s.trimmed()), QStringLiteral("EUR"), QStringLiteral("cents"));
    };
    // Captions paired with the header columns whose values stand beside them; the column name also
    // serves as the element's name, so a column can appear only once.
    const struct {
        const char *cap, *field;
    } svari[] = {
        {"Netto weight, kg", "NETOSVARS"},       {"Gross weight, kg", "BRUTOSVARS"},
        {"Glass, kg", "IEPAK_STIKLS"},           {"Plastics (polymers), kg", "IEPAK_PLASTMASA"},
        {"Metal, kg", "IEPAK_METALS"},           {"Wood, paper, cardboard, kg", "IEPAK_PAPIRS_KOMPON"},
        {"Oksist. plastic, kg", "IEPAK_KOKSNE"}, {"Polystyrene, kg", "IEPAK_PET"}};
    // Eight rows at a step of 4.8 from 12 put the last at 45.6 and leave y at 50.4. The closing
    // line then starts at 52.4 and ends at 56.9, inside the band's 62.
    double y = 12;
    for (const auto& s : svari) {
        k.band
            ->addLabel(QStringLiteral("lb") + QString::fromLatin1(s.field), 0, y, 50, 4.5,
                       QString::fromLatin1(s.cap))
            ->font = f8;
        k.band->addField(QString::fromLatin1(s.field), 51, y, 25, 4.5, QString::fromLatin1(s.field))->font =
            f8;
        y += 4.8;
    }
    k.band
        ->addLabel(QStringLiteral("lbConditions"), 0, y + 2, 190, 4.5,
                   QStringLiteral("Conditions DAP Riga, Triangular deal folows 141 reg. 2606/112/EU"))
        ->font = b8;
    kajeneDatums();
}

// Needs no preparation: number, parties and words are worked out by expressions and handlers while
// the report prints.
void TPrIenakRubex::sagatavot() {}

// ---- material values receipt order

TPrMatVertibibuOrderis::TPrMatVertibibuOrderis(db::Connection& db)
    : TPrIenakSaime(
          db, QStringLiteral("PrMatVertibibuOrderis"), QStringLiteral("Materiālo vērtību ieņēmumu orderis"),
          QStringLiteral(
              "SELECT O_PAVADZ.DAT_SANEM, O_PAVADZ.NR_PAVADZ, O_PAVADZ.PZ_SERIJA, O_PAVADZ.INTERPAVNR, "
              "N_DEPART.GNOS NODALA, N_KLIENT.GNOS KLIENTS, N_KLIENT.IDKODS, N_KLPREC.ARTIKULS, "
              "N_KLPREC.GNOS PRECE, N_KLPREC.MERVIENIBA, O_PRECE.DAUDZUMS, O_PAVADZ.KOPSUMMA, "
              // the headings say with VAT: the price after discount with the line's VAT
              "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100) CENA, "
              "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/"
              "100)*O_PRECE.DAUDZUMS "
              "SUMMA") +
              prsNo + QStringLiteral("WHERE O_PAVADZ.ISN = :ISN") + prsKartiba,
          QString()) {
    // CENA and SUMMA include the line's VAT in this form. CENA 10 with ATLAIDE -10 and NODOKLIS 21
    // gives 10*0.9*1.21 = 10.89, and 3 pieces give 32.67.
    for (const char* f : {"DAUDZUMS", "CENA", "SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);
    rep::Band* g = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 52);
    // This label is kept in the form's own member and filled by sagatavot(), because the number in
    // this heading may be the internal one, which the shared heading doesn't know.
    m_virsraksts = g->addLabel(QStringLiteral("QRLabelTitle"), 0, 0, 190, 7, QString());
    m_virsraksts->font = rep::defaultFont(12, true);
    m_virsraksts->align = Qt::AlignHCenter | Qt::AlignTop;
    // Rows of the left-hand table, with values supplied by callbacks. Those that return an empty
    // string print the caption with nothing beside it.
    const struct {
        const char *name, *cap;
        std::function<QVariant()> v;
    } tabula[] = {
        {"shDokNr", "Dokumenta Nr.", [this] { return QVariant(DokumentaNr().trimmed()); }},
        {"shDatums", "Datums",
         [this] {
             return QVariant(
                 PrIenakDatums(galva(QStringLiteral("DAT_SANEM"))).toString(QStringLiteral("dd.MM.yyyy")));
         }},
        {"shOperacija", "Operācijas veida kods", [] { return QVariant(QString()); }},
        {"shNoliktava", "Noliktava", [this] { return QVariant(galva(QStringLiteral("NODALA")).toString()); }},
        {"shPiegNos", "Piegādātājs nosaukums",
         [this] { return QVariant(galva(QStringLiteral("KLIENTS")).toString()); }},
        {"shPiegKods", "Piegādātājs kods",
         [this] { return QVariant(galva(QStringLiteral("IDKODS")).toString()); }},
        {"shKonts", "Korespondējošais konts subkonts, konts", [] { return QVariant(QString()); }},
        {"shAnalitika", "analītiskās uzskaites kods", [] { return QVariant(QString()); }},
        {"shPavNr", "Pavadzīmes Nr.",
         [this] { return QVariant(galva(QStringLiteral("NR_PAVADZ")).toString()); }},
    };
    // Nine rows at a step of 4.6 end at 50.3, inside the band's height of 52.
    double y = 9;
    // The callback is copied out of the local array into the element, so it stays usable after the
    // constructor returns. It holds only this.
    for (const auto& r : tabula) {
        g->addLabel(QStringLiteral("lb") + QString::fromLatin1(r.name), 0, y, 70, 4.5,
                    QString::fromUtf8(r.cap))
            ->font = f8;
        g->addExpression(QString::fromLatin1(r.name), 71, y, 60, 4.5, r.v)->font = b8;
        y += 4.6;
    }
    // The firm's details, to the right of the table: captions from 133 and values from 158 to 190,
    // while the table on the left ends at 131. Each entry names the N_ISI column to read.
    const struct {
        const char *name, *cap, *lauks;
    } firma[] = {{"shOrgNos", "Organizācija.:", "ISIORGNOS"},
                 {"shOrgAdr", "Adrese:", "ISIORGADR"},
                 {"shOrgReg", "Reģistrācijas Nr.:", "ISIREGNR"},
                 {"shOrgTel", "Telefons:", "ISIORGTEL"}};
    y = 9;
    for (const auto& f : firma) {
        g->addLabel(QStringLiteral("lb") + QString::fromLatin1(f.name), 133, y, 25, 4.5,
                    QString::fromUtf8(f.cap))
            ->font = f8;
        // The pointer is copied so that the expression doesn't refer to the loop variable, which
        // is gone by print time. The literal it points to stays valid.
        const char* lauks = f.lauks;
        g->addExpression(QString::fromLatin1(f.name), 158, y, 32, 4.5, [this, lauks] {
             return QVariant(PrIenakIestatijums(Savienojums(), "N_ISI", lauks));
         })->font = f8;
        y += 4.6;
    }
    // Repeats the receipt date and number in the page header, so that sheets of a long order can
    // be matched. The name QRBand5 is free for it because this form adds no footer.
    rep::Band* ph = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("QRBand5"), 6);
    ph->addLabel(QStringLiteral("lbPhDatums"), 0, 0, 35, 4, QStringLiteral("Saņemšanas datums :"))->font = f8;
    ph->addField(QStringLiteral("QRDBTextPhDatums"), 36, 0, 25, 4, QStringLiteral("DAT_SANEM"))->font = f8;
    ph->addLabel(QStringLiteral("lbPhNr"), 100, 0, 30, 4, QStringLiteral("Pavadzīmes Nr :"))->font = f8;
    ph->addField(QStringLiteral("QRDBTextPhNr"), 131, 0, 40, 4, QStringLiteral("NR_PAVADZ"))->font = f8;

    // The quantity by document and the quantity accepted both read DAUDZUMS, so they print the
    // same number. Columns without a field have no data behind them, only a caption and a frame
    // name for their cells.
    const rep::Table t = rep::addTable(
        QuickRep1,
        {prsKol("Nosaukums, šķira, izmēri, marka", "PRECE", 52, "DTPrece"),
         prsKol("nomenklatūras Nr.", "ARTIKULS", 20, "DTArtikuls"),
         {.caption = "Mērvienība kods", .width = 12, .name = "DTMervKods", .captionName = "lbMervKods"},
         prsKol("Mērvienība nosaukums", "MERVIENIBA", 14, "DTMervieniba"),
         prsKol("Daudzums saskaņā ar dokumentu", "DAUDZUMS", 16, "DTDaudzums", true),
         prsKol("Daudzums pieņemts", "DAUDZUMS", 16, "DTPienemts", true),
         prsKol("Cena EUR ar PVN", "CENA", 16, "DTCena", true),
         prsKol("Summa EUR ar PVN", "SUMMA", 18, "DTSumma", true),
         {.caption = "Pase Nr.", .width = 10, .name = "DTPase", .captionName = "lbPase"},
         {.caption = "Noliktavas kartotēkā ierakstīts ar Nr.",
          .width = 10,
          .name = "DTKartoteka",
          .captionName = "lbKartoteka"}},
        {.header = QStringLiteral("QRBand2"), .detail = QStringLiteral("QRBand3"), .headerHeight = 13},
        {.captionHeight = 11});
    // Many captions are longer than their narrow columns, so they may grow in height. A column may
    // have no caption element, hence the test.
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    PrsKopa k{QuickRep1, t, QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 24)};
    k.band->frame.top = true;
    k.band->addLabel(QStringLiteral("lbKopa"), 0, 1, 20, 4.5, QStringLiteral("Kopā:"))->font = b8;
    // the waybill's own total, its parts each rounded to cents: the lines' exact sum can be a cent off
    k.summa("QRExprSumma", "SUMMA", "DTSumma", "#0.00")->onPrint = [this](QString& s) {
        // With no row or a null KOPSUMMA the text is left alone, and the sum of the lines prints
        // instead.
        const db::Value kopa = galva(QStringLiteral("KOPSUMMA"));
        if (!kopa.isNull()) s = core::formatFloat(u"#0.00", kopa.toDouble());
    };
    for (int i = 0; i < 2; ++i) {
        const double x = i * 100;
        k.band
            ->addLabel(QStringLiteral("lbParaksts%1").arg(i + 1), x, 10, 90, 4.5,
                       i == 0 ? QStringLiteral("Pieņēma __________________________")
                              : QStringLiteral("Nodeva __________________________"))
            ->font = f8;
        k.band
            ->addLabel(QStringLiteral("lbAmats%1").arg(i + 1), x + 20, 15, 60, 4.5,
                       QStringLiteral("amats,paraksts"))
            ->font = f8;
    }
}

// Picks the number of the order: the internal INTERPAVNR if it has any visible character,
// otherwise the supplier's NR_PAVADZ. INTERPAVNR "  " with NR_PAVADZ "77" gives "77". The text is
// returned as stored, without trimming.
QString TPrMatVertibibuOrderis::DokumentaNr() const {
    const QString iekseja = galva(QStringLiteral("INTERPAVNR")).toString();
    return iekseja.trimmed().isEmpty() ? galva(QStringLiteral("NR_PAVADZ")).toString() : iekseja;
}

// Takes the number from the same method as the table's first row, so the two can't disagree. The
// rows are already open at this point, which DokumentaNr() needs.
void TPrMatVertibibuOrderis::sagatavot() {
    m_virsraksts->caption = QStringLiteral("Materiālo vērtību ieņēmumu orderis Nr. ") + DokumentaNr();
}
