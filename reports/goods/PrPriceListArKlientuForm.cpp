/*
 * Prints a price list whose prices come from one of two sources, chosen by the firm's PARDCENASAR
 * setting. When it is off, the query itself delivers both prices; when it is on, PirmsVaicajuma
 * loads m_saraksts from O_SPECCENAS and the calculated fields look the price up there. The printed
 * columns are bound to the calculated fields, so the layout is the same either way. The map has to
 * be filled before the first row is calculated.
 */
#include "reports/goods/PrPriceListArKlientuForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"

#include <QDateTime>

TPrPriceListArKlientu::TPrPriceListArKlientu(db::Connection& db)
    : TPrCenuLapa(db, QStringLiteral("PrPriceListArKlientu"), QStringLiteral("CENU LAPA")) {
    rep::Element* firma = QRBand5->element(QStringLiteral("shISIORGNOS"));
    firma->caption = QStringLiteral("ISIORGNOS");
    rep::Element* adrese =
        QRBand5->addLabel(QStringLiteral("shISIORGADR"), 0, 4, 110, 4, QStringLiteral("ISIORGADR"));
    adrese->onPrint = [this](QString& teksts) { teksts = m_adrese; };

    for (const char* f : {"ShPardCenaArPVN", "ShPardCenaBezPVN"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        if (!FormasFirma(*this).PARDCENASAR) {
            ds.field(u"ShPardCenaArPVN").setValue(ds.field(u"PARDCENA1").asDouble());
            ds.field(u"ShPardCenaBezPVN").setValue(ds.field(u"BEZPVN").asDouble());
            return;
        }
        // An item with no valid row in the price list gets 0.0 and so prints as zero; the price
        // column of the query is not used as a fallback.
        const double ar = m_saraksts.value(ds.field(u"ISPRECE").asInt64(), 0.0);
        ds.field(u"ShPardCenaArPVN").setValue(ar);
        // The list price includes VAT, so it is divided by the rate: 12.10 with NODOKLIS 21 gives
        // 12.10 / 1.21 = 10.00.
        ds.field(u"ShPardCenaBezPVN").setValue(ar / (1 + ds.field(u"NODOKLIS").asDouble() / 100));
    };

    // Supplier comes before goods group here, the same order as in Kartot.
    QRGroup1 = QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("KLIENTS")}, 6);
    QRGroup1->header()
        ->addField(QStringLiteral("QRDBTextKlients"), 0, 1, 190, 4.5, QStringLiteral("KLIENTS"))
        ->font = rep::defaultFont(10, true);
    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup2"), QStringList{QStringLiteral("GRUPA")}, 5.5);
    grupa->header()->addField(QStringLiteral("QRDBTextGrupa"), 0, 1, 190, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(9, true);

    const QString cena = QStringLiteral("#0.000");
    rep::addColumns(
        QuickRep1, QRBand3, QRBand2, nullptr,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 11},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 54, .stretch = true},
         {.caption = "Cena bez PVN",
          .field = "ShPardCenaBezPVN",
          .width = 21,
          .align = Qt::AlignRight,
          .mask = "0.000"},
         {.caption = "Cena ar PVN",
          .field = "ShPardCenaArPVN",
          .width = 21,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "Derīguma termiņš", .field = "DERDIENAS", .width = 28, .align = Qt::AlignRight},
         {.caption = "Uzglab. temp.", .field = "GLABTEMP", .width = 27, .stretch = true}});
}

// KLIENTS feeds the supplier band, so N_KLIENT has to be joined into the query. NODOKLIS is
// selected as it stands because the calculated fields divide by it when prices come from a list.
QString TPrPriceListArKlientu::IzvelesSaraksts(const QString& cena) const {
    return QStringLiteral("N_KLIENT.GNOS KLIENTS, N_KLPREC.MERVIENIBA, "
                          "%1/(1+(COALESCE(N_KLPREC.NODOKLIS,0)/100)) BEZPVN, "
                          "%1 PARDCENA1, N_KLPREC.DERDIENAS, N_KLPREC.GLABTEMP, N_KLPREC.NODOKLIS")
        .arg(cena);
}

// The supplier name leads the sort so that one supplier's rows stay together; otherwise its band
// would be printed again at each change. Kartosana 1 sorts by goods name within the group, other
// values by article.
QString TPrPriceListArKlientu::Kartot() const {
    if (!ArPiegadataju) return TPrCenuLapa::Kartot();
    return Kartosana == 1 ? QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_PRGRUP.GNOS, N_KLPREC.GNOS ")
                          : QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_PRGRUP.GNOS, N_KLPREC.ARTIKULS ");
}

// With m_cenasNr 3 and price lists on, this returns 1 while PirmsVaicajuma passes the 3 as
// CENAS_NR.
int TPrPriceListArKlientu::KolonnasNr() const {
    // with price lists the number chooses the list, and the column is the first
    return FormasFirma(*this).PARDCENASAR ? 1 : m_cenasNr;
}

void TPrPriceListArKlientu::PirmsVaicajuma() {
    TPrCenuLapa::PirmsVaicajuma();
    // Cleared ahead of the early return so that no prices of an earlier run stay behind.
    m_saraksts.clear();
    if (NavVaicajuma || !FormasFirma(*this).PARDCENASAR) return;
    // every goods item's list row valid today, the one valid longest (earliest start) first; one
    // statement for the whole list, read before the rows are fetched and calculated
    db::Query q(Savienojums(),
                QStringLiteral("SELECT O_SPECCENAS.ISPRECE, O_SPECCENAS.CENA_1 FROM O_SPECCENAS "
                               "WHERE O_SPECCENAS.FLAG = 1 AND O_SPECCENAS.KLIENTNODALAFLAG = 2 "
                               "AND O_SPECCENAS.CENAS_NR = :CENAS_NR AND O_SPECCENAS.DAT_NO <= :SODIEN "
                               "AND O_SPECCENAS.DAT_LIDZ > :SODIEN "
                               "ORDER BY O_SPECCENAS.ISPRECE, O_SPECCENAS.DAT_NO ASCENDING"));
    q.setParam(u"CENAS_NR", m_cenasNr);
    // The start date is inclusive and the end date exclusive: a row whose DAT_LIDZ is midnight
    // today is no longer valid.
    q.setParam(u"SODIEN", QDateTime(sodiena(), QTime(0, 0)));
    for (q.open(); !q.eof(); q.next()) {
        const qint64 prece = q.field(0).asInt64();
        // The rows of one item come by ascending start, and insert would overwrite, so the check
        // keeps the earliest. Of 5.00 from January and 4.50 from March, 5.00 stays.
        if (!m_saraksts.contains(prece)) m_saraksts.insert(prece, q.field(1).asDouble());
    }
}

void TPrPriceListArKlientu::Sagatavot() {
    // Set here and not in the constructor, because Opcija can change ArPiegadataju after
    // construction.
    QRGroup1->header()->enabled = ArPiegadataju;
    m_adrese.clear();
    db::Query n(Savienojums(), QStringLiteral("SELECT ISIORGADR FROM N_ISI"));
    n.open();
    if (!n.eof()) m_adrese = n.field(0).asString();
}

bool TPrPriceListArKlientu::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("ArPiegadataju")) {
        ArPiegadataju = vertiba.toBool();
        return true;
    }
    return TPrCenuLapa::Opcija(nosaukums, vertiba);
}
