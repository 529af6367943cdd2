/*
 * Prints the ordered quantity per goods item and, when the breakdown is on, its stock and order
 * sizes. The main query gives the lines; Sagatavot then reads the stock and the sizes into two
 * hashes keyed by goods item, and the expressions Atlikums and PasutitsRinda look them up for the
 * current row. The hashes are filled before the rows print, so printing a row runs no query of its
 * own. The main query and the size query share the same join and period texts, which keeps both on
 * the same orders.
 */
#include "reports/payment-reports/PrPasutijumiAtskForm.h"

#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/payment-reports/PasutijumuAtskaite.h"

namespace {

// The orders of the period and kind with their lines; the documents drive the join (their date index),
// the lines follow by the document's key.
const char* const PasutijumuAvots =
    " FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 JOIN N_KLPREC ON "
    "O_PASPRC.ISPRECE = N_KLPREC.ISN";
// Both queries that use this text must be given DATNO, DATBEIGAS and PIEGPIRC: Parametri does it
// for the main one, Sagatavot for the order sizes.
const char* const Periods = " WHERE O_PASPAV.DATUMS >= :DATNO AND O_PASPAV.DATUMS < :DATBEIGAS AND "
                            "O_PASPAV.PIEGADPIRCEJS = :PIEGPIRC";

} // namespace

TPrPasutijumiAtsk::TPrPasutijumiAtsk(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPasutijumiAtsk"), QStringLiteral("PASŪTĪJUMA ATSKAITE")) {
    QuickRep1.title = QStringLiteral("PASŪTĪJUMA ATSKAITE");
    AtlasesJosla(QuickRep1, QRBand1, PasutijumuAtlasesEtiketes(), nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    struct Kolonna {
        const char *nosaukums, *virsraksts;
        double x, w;
        bool skaitlis;
    };
    // The line band below picks its positions from this table by index, so a column put in the
    // middle shifts the numbers used there and in the total band. The titles hold Latvian letters
    // and are read as UTF-8; the element names are plain ASCII.
    const Kolonna kolonnas[] = {
        {"QRLabel5", "Nr. P.K", 0, 10, true},
        {"QRLabel6", "Zovade artikuls", 11, 24, false},
        {"QRLabel7", "Zovade nosaukums", 36, 62, false},
        {"QRLabel8", "Pasūtīts", 99, 18, true},
        {"shAtlikumsLabel", "Atlikums", 118, 20, true},
        {"shSadalijumsLabel", "Sadalījums par klientiem", 140, 50, false},
    };
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    for (const Kolonna& k : kolonnas) {
        rep::Element* v = QRBand3->addLabel(QString::fromLatin1(k.nosaukums), k.x, 1, k.w, 8,
                                            QString::fromUtf8(k.virsraksts));
        v->font = virsraksti;
        v->stretch = true;
        if (k.skaitlis) v->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRBand2->height = 4.5;
    // Gives a line element the font and alignment of its column and hands it back, so that a call
    // can go on to set stretch.
    const auto novietot = [&](rep::Element* e, const Kolonna& k) {
        e->font = teksts;
        if (k.skaitlis) e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    novietot(QRBand2->addSysData(QStringLiteral("shNrPK"), kolonnas[0].x, 0.3, kolonnas[0].w, 4,
                                 rep::SysDataKind::RowNumber),
             kolonnas[0]);
    novietot(QRBand2->addField(QStringLiteral("ARTIKULS"), kolonnas[1].x, 0.3, kolonnas[1].w, 4,
                               QStringLiteral("ARTIKULS")),
             kolonnas[1]);
    novietot(QRBand2->addField(QStringLiteral("PRECE"), kolonnas[2].x, 0.3, kolonnas[2].w, 4,
                               QStringLiteral("PRECE")),
             kolonnas[2])
        ->stretch = true;
    novietot(QRBand2->addField(QStringLiteral("DAUDZUMS"), kolonnas[3].x, 0.3, kolonnas[3].w, 4,
                               QStringLiteral("DAUDZUMS"), QStringLiteral("#0.000")),
             kolonnas[3]);
    // Stock and sizes are expressions and not fields, because they come from the hashes and not
    // from a column of ReportSQL.
    novietot(QRBand2->addExpression(
                 QStringLiteral("Atlikums"), kolonnas[4].x, 0.3, kolonnas[4].w, 4,
                 [this] { return Atlikums(); }, QStringLiteral("#0.000")),
             kolonnas[4]);
    novietot(QRBand2->addExpression(QStringLiteral("PasutitsRinda"), kolonnas[5].x, 0.3, kolonnas[5].w, 4,
                                    [this] { return QVariant(PasutitsRinda()); }),
             kolonnas[5])
        ->stretch = true;

    QRBand4->height = 7;
    QRBand4->frame.top = true;
    QRBand4
        ->addLabel(QStringLiteral("QRLabel9"), kolonnas[2].x, 1.5, 50, 4, QStringLiteral("Kopējais daudzums"))
        ->font = virsraksti;
    // The total's box starts 6 further left and is 6 wider than the column, 93 to 117 against 99
    // to 117. The right edges meet, so the figures line up while a long total has more room.
    rep::Element* kopa = QRBand4->addSum(
        QStringLiteral("QRExpr1"), kolonnas[3].x - 6, 1.5, kolonnas[3].w + 6, 4,
        QuickRep1.addSum(QStringLiteral("Kopa"), QStringLiteral("DAUDZUMS")), QStringLiteral("#0.000"));
    kopa->font = virsraksti;
    kopa->align = Qt::AlignRight | Qt::AlignTop;
}

// Takes a setting by its outside name, which need not be the field's name: RaditKlAtsifr sets
// RaditAtsifrejumu. A name not listed here changes nothing and is answered with false.
bool TPrPasutijumiAtsk::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("IzveletasNodalas"))
        IzveletaNodala = v.toLongLong();
    else if (n == QLatin1String("RaditKlAtsifr"))
        RaditAtsifrejumu = v.toBool();
    else if (n == QLatin1String("AtlikumaDatums"))
        AtlikumaDatums = v.toDate();
    else if (n == QLatin1String("PasutijumaVeids"))
        PasutijumaVeids = v.toInt();
    else
        return false;
    return true;
}

db::ColumnList TPrPasutijumiAtsk::Kolonnas() const {
    db::ColumnList k = PasutijumuKolonnas();
    // BazesSql reads the supplier from the goods item, so the shared order columns are extended
    // with it for the conditions to use.
    k.add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"));
    return k;
}

// The clients chosen apply to the goods' supplier.
std::vector<const db::Condition*> TPrPasutijumiAtsk::Nosacijumi() const {
    return {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &PiegadatajuWhere, &KlGrupuWhere};
}

QString TPrPasutijumiAtsk::BazesSql() const {
    // No selected column comes from N_KLIENT; the join makes the client's columns available to the
    // conditions. The size query has no such join, so a condition on the client cannot be added
    // there without it.
    return QStringLiteral("SELECT SUM(O_PASPRC.DAUDZUMS) DAUDZUMS, N_KLPREC.GNOS PRECE, N_KLPREC.ISPRKLIENT, "
                          "O_PASPRC.ISPRECE, O_PASPAV.ISNODALA, N_KLPREC.ARTIKULS") +
           QLatin1String(PasutijumuAvots) +
           QStringLiteral(" JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN") + QLatin1String(Periods);
}

// The department is part of the line: a selection letting several through gives a line for each.
QString TPrPasutijumiAtsk::OrderBy(int) const {
    // An item ordered in two departments gives two lines. Stock and sizes are keyed by the item
    // alone, so both lines show the same ones.
    return QStringLiteral(
        " GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISPRKLIENT, O_PASPRC.ISPRECE, "
        "O_PASPAV.ISNODALA ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PASPRC.ISPRECE, "
        "O_PASPAV.ISNODALA");
}

// Whole days: an order stored with a time of day on the last day is in the period.
void TPrPasutijumiAtsk::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("PIEGPIRC"), PasutijumaVeids);
}

// The sizes count the lines of every client and client group of the period and kind.
QString TPrPasutijumiAtsk::SadalijumaVaicajums() const {
    // Sagatavot builds this same selection again to bind its values. A condition added to or
    // removed from one of the two lists must be changed in the other as well, or text and values
    // no longer match.
    db::Condition atlase;
    for (const db::Condition* c : {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere})
        atlase.add(*c);
    // The numbers in ORDER BY are column positions: 1 is the goods item, 3 the line quantity. The
    // larger quantities of an item therefore come first, and Sagatavot relies on that order when
    // it joins and cuts the entries.
    return QStringLiteral("SELECT O_PASPRC.ISPRECE, COUNT(*) SKAITS, O_PASPRC.DAUDZUMS") +
           QLatin1String(PasutijumuAvots) + QLatin1String(Periods) + atlase.andSql(Kolonnas()) +
           QStringLiteral(
               " GROUP BY O_PASPRC.ISPRECE, O_PASPRC.DAUDZUMS ORDER BY 1 DESCENDING, 3 DESCENDING");
}

// With the breakdown, the department's stock list and the order sizes once per run, in the run's snapshot.
void TPrPasutijumiAtsk::Sagatavot() {
    // Cleared before the early return, so a run without the breakdown keeps nothing of the run
    // before. The headings are switched here too, since the option can differ from run to run.
    m_atlikumi.clear();
    m_sadalijumi.clear();
    for (const char* e : {"shAtlikumsLabel", "shSadalijumsLabel"})
        QuickRep1.element(QString::fromLatin1(e))->enabled = RaditAtsifrejumu;
    if (!RaditAtsifrejumu || !ReportSQL.active()) return;
    // a form given no stock date shows the stock at the period's end
    const QDate datums = AtlikumaDatums.isValid() ? AtlikumaDatums : DatumsLidz;
    QuickRep1.element(QStringLiteral("shAtlikumsLabel"))->caption =
        QStringLiteral("Atlikuma uz ") + datums.toString(QStringLiteral("dd.MM.yyyy"));

    db::Query atlikumi(
        Savienojums(),
        QStringLiteral("SELECT ISPRECE, SUM(DAUDZUMS) SUMMA FROM ATLSARNODALA(:NODALA, :DATUMS) "
                       "GROUP BY ISPRECE ORDER BY ISPRECE"),
        &Lasisana());
    atlikumi.setParam(u"NODALA", IzveletaNodala);
    atlikumi.setParam(u"DATUMS", QDateTime(datums, QTime(0, 0)));
    // The query sums the rows per goods item, so each key is inserted once.
    for (atlikumi.open(); !atlikumi.eof(); atlikumi.next())
        m_atlikumi.insert(atlikumi.field(0).asInt64(), atlikumi.field(1).asDouble());

    db::Query sadalijums(Savienojums(), SadalijumaVaicajums(), &Lasisana());
    db::Condition atlase;
    for (const db::Condition* c : {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere})
        atlase.add(*c);
    atlase.bind(sadalijums);
    // These are the same bounds and order kind that Parametri gives the main query; they have to
    // change together, or the sizes would describe other orders than the quantity beside them.
    sadalijums.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
    sadalijums.setParam(u"DATBEIGAS", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    sadalijums.setParam(u"PIEGPIRC", PasutijumaVeids);
    for (sadalijums.open(); !sadalijums.eof(); sadalijums.next()) {
        // The first row of an item creates an empty text and later rows append to it. Three lines
        // of 10 and one of 2.5 give "3x 10.0 " and then "1x  2.5 ".
        QString& r = m_sadalijumi[sadalijums.field(0).asInt64()];
        r += SadalijumaIeraksts(sadalijums.field(1).asInt(), sadalijums.field(2).asDouble());
    }
    // The cut drops the end of the text, which holds the smallest quantities. Entries of eight
    // characters such as "3x 10.0 " fit 25 times into the 200.
    for (QString& r : m_sadalijumi)
        r.truncate(SadalijumaGarums);
}

QString TPrPasutijumiAtsk::SadalijumaIeraksts(int skaits, double daudzums) {
    return QString::asprintf("%dx%5.1f ", skaits, daudzums);
}

QVariant TPrPasutijumiAtsk::Atlikums() {
    if (!RaditAtsifrejumu) return {};
    // An item missing from the stock list gives 0, since value() falls back to a zero double; an
    // empty cell appears only when the breakdown is off.
    return m_atlikumi.value(ReportSQL.field(QStringLiteral("ISPRECE")).asInt64());
}

QString TPrPasutijumiAtsk::PasutitsRinda() {
    if (!RaditAtsifrejumu) return {};
    return m_sadalijumi.value(ReportSQL.field(QStringLiteral("ISPRECE")).asInt64());
}
