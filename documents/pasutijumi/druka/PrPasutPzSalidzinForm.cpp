/*
 * Compares what was ordered with what the waybills hold and prints it as one table of goods.
 * PasutPzSalidzinat does the reading: it sums the waybill lines first, then walks the ordered
 * goods and adds the goods found only on waybills. The constructor lays out the table over
 * m_rindas, and QuickRep1BeforePrint refills those rows before a print, adding the difference and
 * the stock. The key lists, NodalaIsn and IrPircejs must therefore be set before printing.
 */
#include "documents/pasutijumi/druka/PrPasutPzSalidzinForm.h"

#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

#include <QMap>
#include <QSet>
#include <algorithm>

namespace {

// "1,2" as the integer list of an IN (the platform refuses anything else); none matches nothing
QString atslegas(const QString& saraksts) {
    const std::vector<qint64> k = db::parseKeyList(saraksts);
    // An empty IN () is not valid SQL, so an empty list becomes the single key 0.
    return k.empty() ? QStringLiteral("0") : db::keyListSql(k);
}

} // namespace

std::vector<PzSalidzinRinda> PasutPzSalidzinat(db::Connection& c, const QString& pasutijumi,
                                               const QString& pavadzimes, bool pircejs) {
    // Both lists are parsed before the first query, so a refused one stops the work before
    // anything is read.
    const QString pas = atslegas(pasutijumi), pz = atslegas(pavadzimes);
    // the waybills' tables by the client's kind: sales for a buyer, receiving otherwise
    const QString galva = pircejs ? QStringLiteral("O_PAVOUT") : QStringLiteral("O_PAVADZ");
    const QString rindas = pircejs ? QStringLiteral("O_PRCOUT") : QStringLiteral("O_PRECE");
    // Table and column names cannot be bound as parameters, so they are spliced in; the three must
    // switch together, because the link column belongs to the chosen line table.
    const QString saite = pircejs ? QStringLiteral("ISPAVOUT") : QStringLiteral("ISPAVADZ");
    // ordered goods first, then the waybills' goods by goods key, each summed once
    QMap<int, double> piegadats;
    {
        // Quantities are summed over all the given waybills: 5 on one and 3 on another give 8
        // under the same goods key.
        db::Query q(
            c, QStringLiteral("SELECT R.ISPRECE, SUM(R.DAUDZUMS) FROM %1 G JOIN %2 R ON G.ISN = R.%3 WHERE "
                              "G.ISN IN (%4) GROUP BY R.ISPRECE")
                   .arg(galva, rindas, saite, pz));
        q.open();
        for (; !q.eof(); q.next())
            piegadats.insert(q.field(0).asInt(), q.field(1).asDouble());
    }
    std::vector<PzSalidzinRinda> r;
    QSet<int> pasutitas;
    {
        db::Query q(c, QStringLiteral(
                           "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, SUM(O_PASPRC.DAUDZUMS), "
                           "O_PASPRC.ISPRECE FROM O_PASPAV JOIN O_PASPRC ON O_PASPAV.ISN = "
                           "O_PASPRC.ISPASPAV JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN WHERE "
                           "O_PASPAV.ISN IN (%1) GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PASPRC.ISPRECE")
                           .arg(pas));
        q.open();
        for (; !q.eof(); q.next()) {
            // The initialiser follows the member order of PzSalidzinRinda, not the column order,
            // which is why column 3 is read before column 2.
            PzSalidzinRinda x{q.field(0).asString(), q.field(1).asString(), 1,
                              q.field(3).asInt(),    q.field(2).asDouble(), 0};
            // Goods missing from the waybills get 0, so their whole ordered quantity shows as the
            // difference.
            x.pzDaudzums = piegadats.value(x.precesIsn, 0);
            pasutitas.insert(x.precesIsn);
            r.push_back(x);
        }
    }
    {
        db::Query q(
            c, QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISN FROM N_KLPREC WHERE "
                              "N_KLPREC.ISN IN (SELECT R.ISPRECE FROM %1 G JOIN %2 R ON G.ISN = R.%3 WHERE "
                              "G.ISN IN (%4))")
                   .arg(galva, rindas, saite, pz));
        q.open();
        for (; !q.eof(); q.next()) {
            const int g = q.field(2).asInt();
            // These goods already have a row of kind 1 with their waybill quantity; another row
            // would count them twice.
            if (pasutitas.contains(g)) continue;
            r.push_back({q.field(0).asString(), q.field(1).asString(), 2, g, 0, piegadats.value(g, 0)});
        }
    }
    // QString compares by character code, not by the Latvian alphabet. On equal article and name
    // the stable sort keeps ordered goods ahead of waybill-only ones.
    std::stable_sort(r.begin(), r.end(), [](const PzSalidzinRinda& a, const PzSalidzinRinda& b) {
        return a.artikuls != b.artikuls ? a.artikuls < b.artikuls : a.prece < b.prece;
    });
    return r;
}

TPrPasutPzSalidzin::TPrPasutPzSalidzin(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutPzSalidzin"), QStringLiteral("PrPasutPzSalidzin")) {
    QuickRep1.printIfEmpty = true;
    m_rindas.setFields({"ARTIKULS", "PRECE", "ShPasutits", "ShPzDaudzums", "Starpiba", "Atlikums"});
    QuickRep1.rows = &m_rindas;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* g = QuickRep1.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    g->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 130, 7,
                QStringLiteral("Pasūtījumu un pavadzīmju salīdzināšana"))
        ->font = rep::defaultFont(12, true);
    g->addSysData(QStringLiteral("QRSysData1"), 135, 0, 55, 4.5, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts : "))
        ->font = f9;
    g->addSysData(QStringLiteral("QRSysData2"), 135, 5, 55, 4.5, rep::SysDataKind::PageNumber,
                  QStringLiteral("Lappuse : "))
        ->font = f9;
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 7);
    t->addLabel(QStringLiteral("lbNodalaCap"), 0, 1, 20, 4.5, QStringLiteral("Nodaļa :"))->font = b9;
    t->addLabel(QStringLiteral("lbNodala"), 21, 1, 169, 4.5, QString())->font = b9;
    const Qt::Alignment r = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {{.caption = "Nr. p.k.", .width = 12, .align = r, .name = "Nr"},
         {.caption = "Artikuls", .field = "ARTIKULS", .width = 25},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 61, .stretch = true},
         {.caption = "Pasūtīts", .field = "ShPasutits", .width = 20, .align = r, .mask = "0.000"},
         {.caption = "Daudzums pavadzīmē", .field = "ShPzDaudzums", .width = 22, .align = r, .mask = "0.000"},
         {.caption = "Starpība", .field = "Starpiba", .width = 20, .align = r, .mask = "0.000"},
         {.caption = "Tekošais atlikums", .field = "Atlikums", .width = 24, .align = r, .mask = "0.000"}},
        {.headerHeight = 10}, {.captionHeight = 8});
    tab.header->frame.top = true;
    tab.header->frame.bottom = true;
    // The Nr column names no field, so its detail cell is filled here by the report's row counter.
    rep::Element* nr =
        tab.detail->addSysData(QStringLiteral("NrPK"), 0, 0.5, 12, 4, rep::SysDataKind::RowNumber);
    nr->font = rep::defaultFont(8);
    nr->align = Qt::AlignRight | Qt::AlignTop;
}

void TPrPasutPzSalidzin::QuickRep1BeforePrint() {
    el("lbNodala")->caption =
        GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), NodalaIsn, QStringLiteral("GNOS"));
    // Without the clear a second print would repeat the earlier rows.
    m_rindas.clear();
    // Values go in by position and must keep the order given to setFields in the constructor. The
    // difference is ordered minus delivered: 10 and 7 give 3, while goods only on a waybill with 4
    // give -4. Stock is looked up once per row.
    for (const PzSalidzinRinda& x :
         PasutPzSalidzinat(Savienojums(), PasutijumuSaraksts, PavadzimjuSaraksts, IrPircejs == u"T"))
        m_rindas.append({x.artikuls, x.prece, x.pasutits, x.pzDaudzums, x.pasutits - x.pzDaudzums,
                         TekosaisAtlikums(Savienojums(), x.precesIsn, NodalaIsn, QString())});
}
