/*
 * Prints a quantity journal with one line per group of query rows, followed by totals.
 * PirmsVaicajuma starts the query, onCalcFields folds each row into five calculated fields, and
 * report sums add these up per group and overall. GrupasBeigasBeforePrint copies the group sums
 * into m_linija, which then decides whether the line prints and feeds both the printed columns and
 * the export. A derived journal changes the grouping or the opening base by overriding
 * GrupasAtslega or IzveletiesBazi.
 */
#include "reports/turnover/PrApgrAtlikZurnForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/report/Format.h"
#include "reports/turnover/ApgrozijumaLinija.h"

#include <cmath>

namespace {

using ZurnalaLauks = double AtlikumuKolonnas::*;
// Ties together one column's calculated field, heading, export column and member of
// AtlikumuKolonnas. The first and third names are read as Latin-1, the heading as UTF-8.
struct ZurnalaKolonna {
    const char *lauks, *virsraksts, *eksports;
    ZurnalaLauks k;
};
// The order here is the print order and also the index into m_summas and m_kopa, so a new entry
// appears in the calculated fields, headings, sums, filter input and export without further
// changes.
const ZurnalaKolonna ZurnalaKolonnas[] = {
    {"SAK_ATLIK", "Sākuma atlikums", "SAK_ATL", &AtlikumuKolonnas::SAK_ATLIK},
    {"SANEMTS", "Saņemts", "SANEMTS", &AtlikumuKolonnas::SANEMTS},
    {"IZRAKST", "Pārdots", "IZRAKST", &AtlikumuKolonnas::IZRAKST},
    {"ATGR", "Atgriezts", "ATGR", &AtlikumuKolonnas::ATGR},
    {"BEIG_ATLIK", "Beigu atlikums", "BEIGATL", &AtlikumuKolonnas::BEIG_ATLIK},
};
// Column i starts at 100 + 18 * i and leaves a gap of 0.5 before the next; the fifth runs from 172
// to 189.5.
constexpr double ZurnalaX = 100, ZurnalaPlatums = 17.5, ZurnalaSolis = 18;

} // namespace

bool AtlikumuLinijaDrukajama(const AtlikumuKolonnas& k, bool ar0Nedrukat, bool tikai0Apgrozijums) {
    // Sums of fractional quantities can miss zero slightly, so 0.0004 counts as zero while 0.001
    // doesn't.
    const auto nulle = [](double v) { return std::fabs(v) < 0.001; };
    // This filter wins when both flags are set. An item with 0 at the start, 10 received, 10 sold
    // and 0 at the end prints here, but not under tikai0Apgrozijums alone.
    if (ar0Nedrukat)
        return !(nulle(k.SAK_ATLIK) && nulle(k.SANEMTS) && nulle(k.IZRAKST) && nulle(k.ATGR) &&
                 nulle(k.BEIG_ATLIK));
    // The opening balance isn't tested: 5 at the start and zeros elsewhere still prints, while an
    // untouched stock of 5 at both ends doesn't.
    if (tikai0Apgrozijums)
        return nulle(k.SANEMTS) && nulle(k.IZRAKST) && nulle(k.ATGR) && nulle(k.BEIG_ATLIK);
    return true;
}

TPrApgrAtlikZurn::TPrApgrAtlikZurn(db::Connection& db)
    : TPrApgrAtlikZurn(db, QStringLiteral("PrApgrAtlikZurn"),
                       QStringLiteral("APGROZĪJUMA ATSKAITE(ATLIKUMU ŽURNĀLS)")) {}

TPrApgrAtlikZurn::TPrApgrAtlikZurn(db::Connection& db, const QString& name, const QString& caption)
    : TApgrozijumaForma(db, name, caption) {
    QuickRep1.printIfEmpty = false;
    QuickRep1.page.bottomMm = 20;
    rep::Element* virsraksts = QRBand5->element(QStringLiteral("QRSysData3"));
    virsraksts->font = rep::defaultFont(12, true);
    virsraksts->font.setItalic(true);
    virsraksts->height = 6;
    QRBand5->height = 15;
    QRBand5->addLabel(QStringLiteral("lbApstiprin"), 0, 4, 110, 4, QString())->font =
        rep::defaultFont(8, true);

    for (const ZurnalaKolonna& v : ZurnalaKolonnas)
        ReportSQL.addCalcField(QString::fromLatin1(v.lauks), db::FieldType::Real);
    // The third callback argument, the amount, is ignored because this journal shows quantities
    // alone.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const AtlikumuKolonnas k =
            SalocitRindu(ds, false, [](int f, double d, double) { return SalocitAtlikumam(f, d); });
        for (const ZurnalaKolonna& v : ZurnalaKolonnas)
            ds.field(QString::fromLatin1(v.lauks)).setValue(k.*v.k);
    };

    const QFont trekns = rep::defaultFont(8, true), mazs = rep::defaultFont(8);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("QRLabel1"), 0, 1, 10, 8, QStringLiteral("Nr. P.K"))->font = trekns;
    QRBand3->addLabel(QStringLiteral("QRLabel2"), 11, 1, 25, 4, QStringLiteral("Artikuls"))->font = trekns;
    QRBand3->addLabel(QStringLiteral("QRLabel3"), 37, 1, 62, 4, QStringLiteral("Zovade nosaukums"))->font =
        trekns;
    for (size_t i = 0; i < std::size(ZurnalaKolonnas); ++i) {
        rep::Element* e =
            QRBand3->addLabel(QStringLiteral("lbVirsraksts%1").arg(i + 1), ZurnalaX + ZurnalaSolis * i, 1,
                              ZurnalaPlatums, 8, QString::fromUtf8(ZurnalaKolonnas[i].virsraksts));
        e->font = trekns;
        e->align = Qt::AlignHCenter | Qt::AlignTop;
        e->stretch = true;
    }
    QuickRep1.element(QStringLiteral("QRLabel1"))->stretch = true;

    QRBand2->height = 0; // the rows are summed, not printed
    // The key is asked for through a virtual call while the report runs, so an override in a
    // derived class takes effect although the group is created in this constructor.
    QRGroup1 = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), [this] { return GrupasAtslega(); }, 0, 5);
    rep::Band* kajene = QRGroup1->footer();
    kajene->name = QStringLiteral("GrupasBeigas");
    kajene
        ->addExpression(QStringLiteral("shNrPK"), 0, 0.5, 10, 4,
                        [this] { return QString::asprintf("%d", RindasNr); })
        ->align = Qt::AlignRight | Qt::AlignTop;
    kajene->addField(QStringLiteral("qrArtikuls"), 11, 0.5, 25, 4, QStringLiteral("ARTIKULS"))->font = mazs;
    rep::Element* nosaukums =
        kajene->addField(QStringLiteral("qrZovadeNosaukums"), 37, 0.5, 62, 4, QStringLiteral("PRECE"));
    nosaukums->font = mazs;
    nosaukums->stretch = true;
    QRBand4->height = 6;
    QRBand4->frame.top = QRBand4->frame.bottom = true;
    QRBand4->addLabel(QStringLiteral("QRLabel4"), 0, 1, 30, 4, QStringLiteral("Kopā :"))->font = trekns;
    for (size_t i = 0; i < std::size(ZurnalaKolonnas); ++i) {
        const QString lauks = QString::fromLatin1(ZurnalaKolonnas[i].lauks);
        m_summas.push_back(
            QuickRep1.addSum(QStringLiteral("ex") + lauks + QStringLiteral("Summa"), lauks, QRGroup1));
        m_kopa.push_back(QuickRep1.addSum(QStringLiteral("ex2") + lauks + QStringLiteral("Summa"), lauks));
        // Copied into the lambda by value, so each expression keeps its own column after the loop
        // has moved on.
        const ZurnalaLauks k = ZurnalaKolonnas[i].k;
        rep::Element* e = kajene->addExpression(QStringLiteral("ex") + lauks, ZurnalaX + ZurnalaSolis * i,
                                                0.5, ZurnalaPlatums, 4,
                                                [this, k] { return DaudzumaTeksts(m_linija.*k, Maska()); });
        rep::Sum* kopa = m_kopa.back();
        rep::Element* t = QRBand4->addExpression(
            QStringLiteral("ex2") + lauks, ZurnalaX + ZurnalaSolis * i, 1, ZurnalaPlatums, 4,
            [this, kopa] { return rep::formatNumber(kopa->value(), Maska()); });
        e->font = mazs, t->font = trekns;
        e->align = t->align = Qt::AlignRight | Qt::AlignTop;
    }
    kajene->beforePrint = [this] { return GrupasBeigasBeforePrint(); };
    EksportaRindasJosla(kajene);
    // EksportaRindasJosla has to come first: its afterPrint handler is saved here and called from
    // the new one, otherwise the export would be lost. Numbers advance for printed lines alone, so
    // if the second of three groups is filtered out, the others get 1 and 2.
    const auto eksports = kajene->afterPrint;
    kajene->afterPrint = [this, eksports](bool printed) {
        eksports(printed);
        if (printed) ++RindasNr;
    };
}

QVariant TPrApgrAtlikZurn::GrupasAtslega() {
    return ReportSQL.field(u"ISPRECE").asString();
}

SakumaBaze TPrApgrAtlikZurn::IzveletiesBazi(const ApgrozijumaPieprasijums& p) {
    return ApgrozijumaSakumaBaze(Savienojums(), nullptr, p, [this] { return Jautat(OptimizetoJautajums()); });
}

void TPrApgrAtlikZurn::PirmsVaicajuma() {
    ApgrozijumaPieprasijums p = Pieprasijums();
    // Set before the base is chosen, so the choice and the query work from the same request.
    p.TikaiDaudzumi = true;
    Vaicat(p, IzveletiesBazi(p));
}

void TPrApgrAtlikZurn::Sagatavot() {
    // The same form can run again, so the numbering and the last line's figures start afresh, and
    // the totals band follows the current setting rather than the previous one.
    RindasNr = 1;
    m_linija = {};
    QRBand4->enabled = !Tikai0Apgrozijums;
}

bool TPrApgrAtlikZurn::GrupasBeigasBeforePrint() {
    for (size_t i = 0; i < std::size(ZurnalaKolonnas); ++i)
        m_linija.*ZurnalaKolonnas[i].k = m_summas[i]->value();
    return AtlikumuLinijaDrukajama(m_linija, Ar0Nedrukat, Tikai0Apgrozijums);
}

void TPrApgrAtlikZurn::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    for (const ZurnalaKolonna& v : ZurnalaKolonnas)
        e.AddColumn(QString::fromLatin1(v.eksports), 6);
}

void TPrApgrAtlikZurn::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(u"PRECE").asString());
    for (const ZurnalaKolonna& v : ZurnalaKolonnas)
        e.SetSkaitlis(QString::fromLatin1(v.eksports), m_linija.*v.k);
}
