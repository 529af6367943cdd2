/*
 * Sets up and runs the printed summary turnover report, with its export. For each row the
 * calculated fields fold the row's documents into five quantity and money pairs, which group sums
 * add up per ISPRECE. The group footer turns those sums into m_linija just before it prints and
 * decides whether the line appears at all. After a printed line the export runs, the line number
 * moves on and the rounded money goes into m_kopa, which the closing band prints. PirmsVaicajuma
 * shapes the query, and Sagatavot must reset the number, line and totals before each run, because
 * they live in the form between runs.
 */
#include "reports/turnover/PrApgrSummaraForm.h"
#include "platform/core/Rounding.h"

#include "common/data/Vaicajumi.h"
#include "platform/report/Format.h"

namespace {

using SummarasLauks = double ApgrozijumaKolonnas::*;
// Ties one printed column to its data: lauks names the quantity's calculated field, and the same
// name with S_ in front is the money field. The member pointers q and s pick the matching quantity
// and money out of any ApgrozijumaKolonnas, so one loop serves the row, the line and the total.
struct SummarasKolonna {
    const char *lauks, *virsraksts, *eksports, *kopa;
    SummarasLauks q, s;
};
// The order here sets the columns' places on paper and in the export, and the positions in
// m_summas. The names in lauks and eksports are also keys for fields and export columns, so they
// must stay unique.
const SummarasKolonna SummarasKolonnas[] = {
    {"SAK_ATLIK", "Sākuma atlikums", "Sākuma_atlikums", "QRExpr1", &ApgrozijumaKolonnas::SAK_ATLIK,
     &ApgrozijumaKolonnas::S_SAK_ATLIK},
    {"SANEMTS", "Saņemts", "Saņemts", "QRExpr6", &ApgrozijumaKolonnas::SANEMTS,
     &ApgrozijumaKolonnas::S_SANEMTS},
    {"IZRAKST", "Pārdots", "Izrakstīts", "QRExpr8", &ApgrozijumaKolonnas::IZRAKST,
     &ApgrozijumaKolonnas::S_IZRAKST},
    {"ATGR", "Atgriezts", "Atgriezts", "QRExpr12", &ApgrozijumaKolonnas::ATGR, &ApgrozijumaKolonnas::S_ATGR},
    {"BEIG_ATLIK", "Beigu atlikums", "Beigu_atlikums", "QRExpr14", &ApgrozijumaKolonnas::BEIG_ATLIK,
     &ApgrozijumaKolonnas::S_BEIG_ATLIK},
};
// Column i starts at 100 + 18 * i and is 17.5 wide, which leaves a gap of 0.5. The fifth column (i
// = 4) starts at 172 and ends at 189.5, so a further column would begin at 190.
constexpr double SummarasX = 100, SummarasPlatums = 17.5, SummarasSolis = 18;

// Money by the one rounding rule, so a line reads as the documents' own sums do.
QString SummarasNauda(double v) {
    return QString::number(core::roundMoney(v), 'f', 2);
}

} // namespace

TPrApgrSummara::TPrApgrSummara(db::Connection& db)
    : TApgrozijumaForma(db, QStringLiteral("PrApgrSummara"),
                        QStringLiteral("APGROZĪJUMA ATSKAITE(SUMMĀRĀ FORMA)")) {
    QuickRep1.printIfEmpty = false;
    rep::Element* virsraksts = QRBand5->element(QStringLiteral("QRSysData3"));
    virsraksts->font = rep::defaultFont(12, true);
    virsraksts->height = 6;
    QRBand5->height = 15;
    const QFont trekns = rep::defaultFont(8, true), mazs = rep::defaultFont(8);
    QRBand5->addLabel(QStringLiteral("lbApstiprin"), 0, 4, 110, 4, QString())->font = trekns;

    for (const SummarasKolonna& k : SummarasKolonnas) {
        ReportSQL.addCalcField(QString::fromLatin1(k.lauks), db::FieldType::Real);
        ReportSQL.addCalcField(QStringLiteral("S_") + QString::fromLatin1(k.lauks), db::FieldType::Real);
    }
    // Runs per row and must set both fields of each column, since the group sums read them by
    // name. The row is folded once into a local struct, and the fields are then filled from it
    // through the table's member pointers.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const ApgrozijumaKolonnas a = SalocitRindu(ds, true, SalocitSummarai);
        for (const SummarasKolonna& k : SummarasKolonnas) {
            ds.field(QString::fromLatin1(k.lauks)).setValue(a.*k.q);
            ds.field(QStringLiteral("S_") + QString::fromLatin1(k.lauks)).setValue(a.*k.s);
        }
    };

    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("QRLabel1"), 0, 1, 10, 8, QStringLiteral("Nr. P.K"))->font = trekns;
    QRBand3->addLabel(QStringLiteral("QRLabel2"), 11, 1, 25, 4, QStringLiteral("Artikuls"))->font = trekns;
    QRBand3->addLabel(QStringLiteral("QRLabel3"), 37, 1, 50, 4, QStringLiteral("Zovade nosaukums"))->font =
        trekns;
    QuickRep1.element(QStringLiteral("QRLabel1"))->stretch = true;
    for (size_t i = 0; i < std::size(SummarasKolonnas); ++i) {
        rep::Element* e =
            QRBand3->addLabel(QStringLiteral("lbVirsraksts%1").arg(i + 1), SummarasX + SummarasSolis * i, 1,
                              SummarasPlatums, 8, QString::fromUtf8(SummarasKolonnas[i].virsraksts));
        e->font = trekns;
        e->align = Qt::AlignHCenter | Qt::AlignTop;
        e->stretch = true;
    }

    QRBand2->height = 0; // the rows are summed, not printed
    rep::Group* grupa = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), [this] { return QVariant(ReportSQL.field(u"ISPRECE").asString()); }, 0,
        9);
    rep::Band* kajene = grupa->footer();
    kajene->name = QStringLiteral("GrupasBeigas");
    kajene
        ->addExpression(QStringLiteral("shNrPK"), 0, 0.5, 10, 4,
                        [this] { return QString::asprintf("%d", RindasNr); })
        ->align = Qt::AlignRight | Qt::AlignTop;
    kajene->addField(QStringLiteral("qrArtikuls"), 11, 0.5, 25, 4, QStringLiteral("ARTIKULS"))->font = mazs;
    kajene->addField(QStringLiteral("qrZovadeNosaukums"), 37, 0.5, 50, 4, QStringLiteral("PRECE"))->font =
        mazs;
    kajene->addLabel(QStringLiteral("QRLabel4"), 88, 0.5, 12, 4, QStringLiteral("Daudz.:"))->font = mazs;
    kajene->addLabel(QStringLiteral("QRLabel5"), 88, 4.5, 12, 4, QStringLiteral("Summa:"))->font = mazs;
    QRBand4->height = 10;
    QRBand4->frame.top = QRBand4->frame.bottom = true;
    QRBand4->addLabel(QStringLiteral("QRLabel6"), 0, 0.5, 30, 4.5, QStringLiteral("Kopā :"))->font = trekns;
    QRBand4->addLabel(QStringLiteral("QRLabel7"), 78, 0.5, 21, 4, QStringLiteral("Daudzums :"))->font =
        trekns;
    QRBand4->addLabel(QStringLiteral("QRLabel8"), 78, 5, 21, 4, QStringLiteral("Summa:"))->font = trekns;
    for (size_t i = 0; i < std::size(SummarasKolonnas); ++i) {
        const SummarasKolonna& k = SummarasKolonnas[i];
        const QString lauks = QString::fromLatin1(k.lauks);
        const double x = SummarasX + SummarasSolis * i;
        // Quantity first, then money, for each column: column i therefore sits at 2 * i and 2 * i
        // + 1, which is how the footer's beforePrint reads them. For the third column (i = 2)
        // these are entries 4 and 5. Passing the group limits the sums to one goods item.
        m_summas.push_back(
            QuickRep1.addSum(QStringLiteral("ex") + lauks + QStringLiteral("Summa"), lauks, grupa));
        m_summas.push_back(QuickRep1.addSum(QStringLiteral("exS_") + lauks + QStringLiteral("Summa"),
                                            QStringLiteral("S_") + lauks, grupa));
        // Without a group this sum runs over the whole report. The closing band takes its
        // quantities from here, while its money comes from m_kopa.
        m_kopaDaudzumi.push_back(
            QuickRep1.addSum(QStringLiteral("ex2") + lauks + QStringLiteral("Summa"), lauks));
        rep::Sum* kopa = m_kopaDaudzumi.back();
        const SummarasLauks q = k.q, s = k.s;
        rep::Element* elementi[] = {
            kajene->addExpression(QStringLiteral("ex") + lauks, x, 0.5, SummarasPlatums, 4,
                                  [this, q] { return rep::formatNumber(m_linija.k.*q, Maska()); }),
            kajene->addExpression(QStringLiteral("exS_") + lauks, x, 4.5, SummarasPlatums, 4,
                                  [this, s] { return SummarasNauda(m_linija.k.*s); }),
            QRBand4->addExpression(QStringLiteral("ex2") + lauks, x, 0.5, SummarasPlatums, 4,
                                   [this, kopa] { return rep::formatNumber(kopa->value(), Maska()); }),
            QRBand4->addExpression(QString::fromLatin1(k.kopa), x, 5, SummarasPlatums, 4,
                                   [this, s] { return SummarasNauda(m_kopa.*s); })};
        for (rep::Element* e : elementi)
            e->font = mazs, e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // The group's sums become one line here, before the footer's expressions read m_linija.
    // Levelling is asked for only when CenuPamats is 1 and IzlidzinosaisAprekins is on. The
    // returned value decides whether the footer prints; it is tested on the raw sums g, not on the
    // levelled line.
    kajene->beforePrint = [this] {
        ApgrozijumaKolonnas g;
        for (size_t i = 0; i < std::size(SummarasKolonnas); ++i) {
            g.*SummarasKolonnas[i].q = m_summas[2 * i]->value();
            g.*SummarasKolonnas[i].s = m_summas[2 * i + 1]->value();
        }
        m_linija = VeidotSummarasLiniju(g, CenuPamats == 1 && IzlidzinosaisAprekins);
        return SummarasLinijaDrukajama(g, Ar0Nedrukat, Tikai0Apgrozijums);
    };
    EksportaRindasJosla(kajene);
    // Takes the handler that EksportaRindasJosla has left on the band, so that call must come
    // first. The new handler wraps it and runs it before anything else, while m_linija still holds
    // the line to export.
    const auto eksports = kajene->afterPrint;
    kajene->afterPrint = [this, eksports](bool printed) {
        eksports(printed);
        if (printed) {
            // Counts printed lines only, so the numbers on paper run without gaps when a goods
            // item is left out.
            ++RindasNr;
            // the total is the sum of the printed lines' cents, never a cent off their sum on paper
            for (const SummarasKolonna& k : SummarasKolonnas)
                m_kopa.*k.s = core::roundMoney(m_kopa.*k.s + core::roundMoney(m_linija.k.*k.s));
            // Replaces the closing sum just added up by the loop, so that the total row balances
            // by itself: an opening 100.00, received 50.00, sold 30.00 and returned 5.00 give
            // 125.00.
            m_kopa.S_BEIG_ATLIK = m_kopa.S_SAK_ATLIK + m_kopa.S_SANEMTS - m_kopa.S_IZRAKST + m_kopa.S_ATGR;
        }
        m_linija = {};
    };
}

void TPrApgrSummara::PirmsVaicajuma() {
    ApgrozijumaPieprasijums p = Pieprasijums();
    p.SummaraForma = true;
    p.ZovadeIsnWhere = ZovadeWhere; // the goods on the lines' goods key, in the place of the catalogue key
    SakumaBaze b;
    b.optimizets = false; // always each goods item's own latest act, no question
    Vaicat(p, b);
}

// The number starts at 1 because the footer prints it before afterPrint raises it. The total band
// is switched off when only lines without turnover are asked for.
void TPrApgrSummara::Sagatavot() {
    RindasNr = 1;
    m_linija = {};
    m_kopa = {};
    QRBand4->enabled = !Tikai0Apgrozijums;
}

void TPrApgrSummara::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("Artikuls"), 1);
    e.AddColumn(QStringLiteral("Nosaukums"), 1);
    for (const SummarasKolonna& k : SummarasKolonnas) {
        e.AddColumn(QString::fromUtf8(k.eksports) + QStringLiteral("_summa"), 6);
        e.AddColumn(QString::fromUtf8(k.eksports) + QStringLiteral("_daudzums"), 6);
    }
}

// Called while m_linija holds the current line. The column names are put together exactly as in
// EksportaKolonnas and must stay the same in both. Money goes out as the line holds it, without
// the rounding SummarasNauda does for paper.
void TPrApgrSummara::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("Artikuls"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("Nosaukums"), ReportSQL.field(u"PRECE").asString());
    for (const SummarasKolonna& k : SummarasKolonnas) {
        e.SetSkaitlis(QString::fromUtf8(k.eksports) + QStringLiteral("_summa"), m_linija.k.*k.s);
        e.SetSkaitlis(QString::fromUtf8(k.eksports) + QStringLiteral("_daudzums"), m_linija.k.*k.q);
    }
}
