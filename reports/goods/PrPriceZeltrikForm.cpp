/*
 * Prints goods with their summed stock and up to seven prices, and writes the same rows to a CSV
 * file. The layout has seven fixed price slots; PirmsVaicajuma decides per run what they hold by
 * filling CenuLauki and CenuNosaukumi, and an empty entry in CenuLauki marks an unused slot. The
 * calculated fields, the print callbacks and the CSV code all read these two arrays, so they must
 * be set before the first row is fetched. Printed detail rows are gathered in m_csvRindas, and the
 * end of QRBand4 saves them.
 */
#include "reports/goods/PrPriceZeltrikForm.h"
#include "platform/core/Clock.h"

#include "common/data/Kludas.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Csvexport.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Excelexport.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/office/CsvWriter.h"
#include "platform/report/Columns.h"
#include "reports/goods/CenuLapa.h"

#include <QDateTime>
#include <QImage>

TPrPriceZeltrik::TPrPriceZeltrik(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPriceZeltrik"), QStringLiteral("CENU LAPA")) {
    BezHronometra = true;
    QuickRep1.page.landscape = true;
    // the page header carries the page number alone
    for (const char* e : {"QRSysData1", "QRSysData3", "shISIORGNOS"})
        QRBand5->element(QString::fromLatin1(e))->enabled = false;
    rep::Element* lpp = QRBand5->element(QStringLiteral("QRSysData2"));
    lpp->caption = QStringLiteral("lpp. ");
    lpp->left = 227;
    QRBand5->height = 5;

    // the letterhead below the selection captions
    double y = QRBand1->height + 2;
    // The image is bound to no field; PirmsVaicajuma puts the logo into it directly.
    QRBand1->addImage(QStringLiteral("ISILOGO"), 0, y, 40, 20)->field = QString();
    rep::Element* nos = QRBand1->addLabel(QStringLiteral("ISIORGNOS"), 45, y, 230, 6, QString());
    nos->font = rep::defaultFont(12, true);
    nos->onPrint = [this](QString& t) { t = m_firma.value(0); };
    const char* const etiketes[] = {"Adrese:", "Telefons:"};
    const char* const lauki[] = {"ISIORGTIRADR", "ISIORGTEL"};
    for (int i = 0; i < 2; ++i) {
        QRBand1->addLabel(QStringLiteral("lb") + QLatin1String(lauki[i]), 45, y + 7 + 5 * i, 20, 4,
                          QString::fromUtf8(etiketes[i]));
        QRBand1->addLabel(QLatin1String(lauki[i]), 66, y + 7 + 5 * i, 200, 4, QString())->onPrint =
            [this, i](QString& t) { t = m_firma.value(i + 1); };
    }
    // Set last because y was derived from the band's former height. The logo ends at y + 20 and
    // the second text line at y + 16, so y + 22 holds both.
    QRBand1->height = y + 22;

    // The fields exist for all seven slots whatever is chosen, because the choice is made per run,
    // after the layout has been built.
    for (int s = 1; s <= Slots; ++s)
        ReportSQL.addCalcField(QStringLiteral("ShPardCena%1").arg(s), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const double pvn = 1 + ds.field(u"NODOKLIS").asDouble() / 100;
        for (int s = 0; s < Slots; ++s) {
            const QString& lauks = CenuLauki[size_t(s)];
            if (lauks.isEmpty()) continue;
            // CENA_1 is not a field of the main query but a marker that sends the lookup to
            // m_saraksts. Goods without a valid list row get 0.0.
            double c = lauks == QLatin1String("CENA_1")
                           ? m_saraksts.value(ds.field(u"ISPRECE").asInt64(), 0.0)
                           : ds.field(lauks).asDouble();
            // Prices are held with VAT. With NODOKLIS 21 the factor pvn is 1.21, so 12.10 becomes
            // 10.00 when ArPVN is off.
            if (!ArPVN) c /= pvn;
            ds.field(QStringLiteral("ShPardCena%1").arg(s + 1)).setValue(c);
        }
    };

    std::vector<rep::Column> k{
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 25},
        {.caption = "Produkta nosaukums", .field = "PRECE", .width = 80, .stretch = true},
        {.caption = "Atlikums noliktavā",
         .field = "ATLIKUMS",
         .width = 20,
         .align = Qt::AlignRight,
         .mask = "0.00"}};
    // The caption text is a placeholder, replaced at print time. captionName gives the element the
    // name by which the loop below finds it.
    for (int s = 1; s <= Slots; ++s)
        k.push_back({.caption = QStringLiteral("Virsraksts%1QRLabel").arg(s),
                     .field = QStringLiteral("ShPardCena%1").arg(s),
                     .width = 20,
                     .align = Qt::AlignRight,
                     .captionName = QStringLiteral("Virsraksts%1QRLabel").arg(s)});
    rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr, k);
    QRBand3->height = 10;
    QuickRep1.element(QStringLiteral("ATLIKUMSCaption"))->stretch = true;
    for (int s = 1; s <= Slots; ++s) {
        rep::Element* v = QuickRep1.element(QStringLiteral("Virsraksts%1QRLabel").arg(s));
        v->stretch = true;
        // the slot's number is in the label's name
        v->onPrint = [this, s](QString& t) { t = CenuNosaukumi[size_t(s - 1)]; };
        // an empty slot prints nothing
        QuickRep1.element(QStringLiteral("ShPardCena%1").arg(s))->onPrint = [this, s](QString& t) {
            if (CenuLauki[size_t(s - 1)].isEmpty()) t.clear();
        };
    }

    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("GRUPA")}, 5.5);
    g->header()->addField(QStringLiteral("QRDBTextGrupa"), 0, 1, 190, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(9, true);

    // Gathers a CSV line from a row that was really printed. Unused slots are left out, just as in
    // m_galva, so header and rows have equally many fields: with two prices 3 + 2 + 1 = 6. The
    // numbers get two decimals here whatever CenasFormats says.
    QRBand2->afterPrint = [this](bool printed) {
        if (!printed || !ReportSQL.active()) return;
        QStringList r{ReportSQL.field(u"ARTIKULS").asString(), ReportSQL.field(u"PRECE").asString(),
                      core::formatFloat(u"0.00", ReportSQL.field(u"ATLIKUMS").asDouble())};
        for (int s = 0; s < Slots; ++s)
            if (!CenuLauki[size_t(s)].isEmpty())
                r << core::formatFloat(u"0.00",
                                       ReportSQL.field(QStringLiteral("ShPardCena%1").arg(s + 1)).asDouble());
        r << QString(); // every line ends with the separator
        m_csvRindas.append(r);
    };
    // The handler already on the band is kept and called first; assigning a new one without it
    // would drop its work.
    auto beigt = QRBand4->afterPrint;
    // The file is saved whatever printed says, so a run without rows still writes the header line.
    QRBand4->afterPrint = [this, beigt](bool printed) {
        if (beigt) beigt(printed);
        SaglabatCsv();
    };
    QRBand4->height = 0;
}

// The inner joins leave out goods that have no O_TEKATLIK row. ISPRECE is the key for m_saraksts.
// The text ends inside the WHERE clause so that further conditions can follow it.
QString TPrPriceZeltrik::BazesSql() const {
    QString cenas;
    for (int i = 1; i <= 15; ++i)
        cenas += QStringLiteral("N_KLPREC.PARDCENA%1, ").arg(i);
    return QStringLiteral(
               "SELECT N_KLPREC.ISN ISPRECE, N_PRGRUP.GNOS GRUPA, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, ") +
           cenas +
           QStringLiteral(
               "N_KLPREC.NODOKLIS, SUM(O_TEKATLIK.ATLIKUMS) ATLIKUMS FROM N_KLPREC, O_TEKATLIK, N_PRGRUP "
               "WHERE O_TEKATLIK.ISPRECE = N_KLPREC.ISN AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN");
}

db::ColumnList TPrPriceZeltrik::Kolonnas() const {
    return CenuLapasKolonnas();
}

// NodaluWhere is used twice: here for the stock rows, and in PirmsVaicajuma for the price list
// rows under another column name.
std::vector<const db::Condition*> TPrPriceZeltrik::Nosacijumi() const {
    return {&NodaluWhere,       &PrecuGrupuWhere,   &PiegadatajuWhere, &PrecuWhere,
            &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// Carries the GROUP BY as well, because it has to stand after the conditions. The fields selected
// outside SUM must be listed here, so the fifteen prices have to match those in BazesSql. Sorting
// by group name first keeps the rows of a group band together.
QString TPrPriceZeltrik::OrderBy(int) const {
    QString cenas;
    for (int i = 1; i <= 15; ++i)
        cenas += QStringLiteral("N_KLPREC.PARDCENA%1, ").arg(i);
    return QStringLiteral(" GROUP BY N_KLPREC.ISN, N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, ") +
           cenas + QStringLiteral("N_KLPREC.NODOKLIS ORDER BY N_PRGRUP.GNOS, N_KLPREC.ARTIKULS");
}

void TPrPriceZeltrik::PirmsVaicajuma() {
    // the slots and the header line first: they do not depend on the query opening
    CenuNosaukumi = {};
    CenuLauki = {};
    m_csvRindas.clear();
    m_galva =
        QStringList{QStringLiteral("Artikuls"), QStringLiteral("Nosaukums"), QStringLiteral("Atlikums")};
    m_firma.clear();
    m_saraksts.clear();
    // An error in here is reported through VaicajumaKluda and does not leave the method, so the
    // CSV header below is still completed.
    try {
        db::Query n(Savienojums());
        QString nos;
        for (int i = 1; i <= 15; ++i)
            nos += QStringLiteral(", ISICENA%1NOS").arg(i);
        n.setSql(QStringLiteral("SELECT ISIORGNOS, ISIORGTIRADR, ISIORGTEL, ISILOGO") + nos +
                 QStringLiteral(" FROM N_ISI"));
        n.open();
        if (!n.eof()) {
            for (int i = 0; i < 3; ++i)
                m_firma << n.field(i).asString();
            QuickRep1.element(QStringLiteral("ISILOGO"))->image = QImage::fromData(n.field(3).asBytes());
        }
        // With price lists on, the first slot alone is used and the ticked price numbers are
        // ignored.
        if (FormasFirma(*this).PARDCENASAR) {
            CenuNosaukumi[0] = ArPVN ? QStringLiteral("Cena ar PVN") : QStringLiteral("Cena bez PVN");
            CenuLauki[0] = QStringLiteral("CENA_1");
        } else {
            // s counts filled slots, so ticked prices close up to the left: with 2 and 5 ticked,
            // slot 0 gets PARDCENA2 and slot 1 PARDCENA5. Ticks beyond the seventh are passed
            // over.
            int s = 0;
            for (int i = 1; i <= 15 && s < Slots; ++i)
                if (IzveletasCenas[size_t(i - 1)]) {
                    CenuNosaukumi[size_t(s)] =
                        n.eof() ? QString() : n.field(QStringLiteral("ISICENA%1NOS").arg(i)).asString();
                    CenuLauki[size_t(s++)] = QStringLiteral("PARDCENA%1").arg(i);
                }
        }
        if (FormasFirma(*this).PARDCENASAR) {
            // the chosen departments' list rows valid today, the one valid longest first, for the whole
            // list at once; department rows keep the department in ISKLIENT
            db::ColumnList k;
            k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_SPECCENAS.ISKLIENT"));
            db::Query q(
                Savienojums(),
                QStringLiteral("SELECT O_SPECCENAS.ISPRECE, O_SPECCENAS.CENA_1 FROM O_SPECCENAS "
                               "WHERE O_SPECCENAS.FLAG = 1 AND O_SPECCENAS.KLIENTNODALAFLAG = 2 "
                               "AND O_SPECCENAS.DAT_NO <= :SODIEN AND O_SPECCENAS.DAT_LIDZ > :SODIEN") +
                    NodaluWhere.andSql(k) +
                    QStringLiteral(" ORDER BY O_SPECCENAS.ISPRECE, O_SPECCENAS.DAT_NO ASCENDING"));
            // The statement already holds the department condition, so its parameters are bound
            // along with SODIEN.
            NodaluWhere.bind(q);
            q.setParam(u"SODIEN", QDateTime(Sodiena.isValid() ? Sodiena : core::today(), QTime(0, 0)));
            // One price is kept per goods item even when several departments are chosen: the one
            // with the earliest start among their rows.
            for (q.open(); !q.eof(); q.next())
                if (!m_saraksts.contains(q.field(0).asInt64()))
                    m_saraksts.insert(q.field(0).asInt64(), q.field(1).asDouble());
        }
    } catch (const std::exception& e) {
        VaicajumaKluda(QString::fromUtf8(e.what()));
    }
    // Goes through the slots in the same order as the row code, so names and prices line up; the
    // empty last field matches the one ending the rows.
    for (int s = 0; s < Slots; ++s)
        if (!CenuLauki[size_t(s)].isEmpty()) m_galva << CenuNosaukumi[size_t(s)];
    m_galva << QString();
}

void TPrPriceZeltrik::Sagatavot() {
    // Applied here because Opcija can change CenasFormats after construction. The default gives
    // the mask #0.000000.
    for (int s = 1; s <= Slots; ++s)
        QuickRep1.element(QStringLiteral("ShPardCena%1").arg(s))->mask = QStringLiteral("#") + CenasFormats;
}

void TPrPriceZeltrik::SaglabatCsv() {
    // 65001 is the Windows code page number of UTF-8; any other setting writes Windows-1257.
    office::CsvWriter w(QLatin1Char(';'),
                        CsvKodaLapa() == 65001 ? office::TextEncoding::Utf8 : office::TextEncoding::Cp1257);
    w.addLine(m_galva);
    for (const QStringList& r : m_csvRindas)
        w.addLine(r);
    QString kluda;
    // A failed save is reported to the user's form and not thrown, so the printed report stands.
    if (!w.save(DokumentuIzvade::PilnsCels(FailaNosaukums), &kluda))
        FormasKluda(*this, QStringLiteral("TPrPriceZeltrik::QuickRep1AfterPreview"), kluda);
}

bool TPrPriceZeltrik::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("IzveletasCenas")) {
        // the ticked price numbers
        IzveletasCenas = {};
        // The list replaces the earlier choice. Numbers 2 and 5 set indexes 1 and 4; text that is
        // no number converts to 0 and is skipped by the range check, which also guards the array
        // index.
        for (const QVariant& v : vertiba.toList())
            if (v.toInt() >= 1 && v.toInt() <= 16) IzveletasCenas[size_t(v.toInt() - 1)] = true;
    } else if (nosaukums == QLatin1String("ArPVN")) {
        ArPVN = vertiba.toBool();
    } else if (nosaukums == QLatin1String("CenasFormats")) {
        CenasFormats = vertiba.toString();
    } else {
        return false;
    }
    return true;
}

void TPrPriceZeltrik::VaicajumaKluda(const QString& kluda) {
    CenuLapasKluda(*this, kluda);
}
