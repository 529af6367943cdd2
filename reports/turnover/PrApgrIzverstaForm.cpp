/*
 * Prints a landscape turnover report with one two-row line per group and a totals band, and gives
 * the same lines to a spreadsheet. Query rows are folded into calculated fields and summed per
 * group, but not printed themselves. Before a group footer prints, its sums become m_linija, which
 * the printed figures, the suppression tests and the export read; afterwards a printed line is
 * added to m_kopa and m_linija is cleared. PirmsVaicajuma fixes grouping and measure before the
 * query runs, and Sagatavot resets the counters and totals for the run. The constructor builds the
 * layout once; its closures read the run's values at print time.
 */
#include "reports/turnover/PrApgrIzverstaForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/report/Format.h"
#include "platform/ui/Messages.h"
#include "reports/turnover/AkcijuAtlase.h"

#include <cmath>

namespace {

using Kolonna = double ApgrozijumaKolonnas::*;

// The seven columns in the order the header prints them, quantity and amount.
struct Vertiba {
    // The base name of a column: its quantity goes to the calculated field of this name and its
    // amount to the same name with S_ in front, for example SANEMTS and S_SANEMTS.
    const char* lauks;
    Kolonna daudzums, summa;
    double x; // layout units from the band's left
};
const Vertiba Vertibas[] = {
    {"SAK_ATLIK", &ApgrozijumaKolonnas::SAK_ATLIK, &ApgrozijumaKolonnas::S_SAK_ATLIK, 466},
    {"SANEMTS", &ApgrozijumaKolonnas::SANEMTS, &ApgrozijumaKolonnas::S_SANEMTS, 543},
    {"PARV_UZ", &ApgrozijumaKolonnas::PARV_UZ, &ApgrozijumaKolonnas::S_PARV_UZ, 620},
    {"IZRAKST", &ApgrozijumaKolonnas::IZRAKST, &ApgrozijumaKolonnas::S_IZRAKST, 697},
    {"PARV_NO", &ApgrozijumaKolonnas::PARV_NO, &ApgrozijumaKolonnas::S_PARV_NO, 775},
    {"ATGR", &ApgrozijumaKolonnas::ATGR, &ApgrozijumaKolonnas::S_ATGR, 853},
    {"BEIG_ATLIK", &ApgrozijumaKolonnas::BEIG_ATLIK, &ApgrozijumaKolonnas::S_BEIG_ATLIK, 930},
};
// Paired with Vertibas by index. The header loop runs to the size of Vertibas, so a column added,
// moved or dropped there needs the same change here.
const char* const Virsraksti[] = {"Sākuma atlikums",       "Saņemts",   "Pārvietots uz nodaļu", "Pārdots",
                                  "Pārvietots no nodaļas", "Atgriezts", "Beigu atlikums"};
// The columns start 77 or 78 units apart, so a width of 74 leaves a gap of 3 or 4 between
// neighbouring figures.
constexpr double KolPlatums = rep::pxToMm(74);

// Only an exact zero prints as blank; 0.001 still shows as 0.00. The padding that %12.2f adds is
// trimmed off again, because the elements align the text themselves.
QString Summa(double v) {
    return v == 0 ? QString() : QString::asprintf("%12.2f", v).trimmed();
}

} // namespace

TPrApgrIzversta::TPrApgrIzversta(db::Connection& db)
    : TPrApgrIzversta(db, QStringLiteral("PrApgrIzversta"),
                      QStringLiteral("APGROZĪJUMA ATSKAITE(IZVĒRSTĀ FORMA)")) {}

// A derived form passes its own name and caption here and gets the same bands, fields and sums.
// Settings such as GrupesanasVeids may still change after construction, as the closures below look
// them up on each call.
TPrApgrIzversta::TPrApgrIzversta(db::Connection& db, const QString& name, const QString& caption)
    : TApgrozijumaForma(db, name, caption) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = false;
    QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    rep::Element* virsraksts = QRBand5->element(QStringLiteral("QRSysData3"));
    virsraksts->width = 277;
    virsraksts->height = 6;
    virsraksts->font = rep::defaultFont(14, true);
    virsraksts->font.setItalic(true);
    QRBand5->height = 20;
    const QFont trekns = rep::defaultFont(8, true);
    QRBand5
        ->addLabel(QStringLiteral("shAproksim"), 0, 15, 75, 4,
                   QStringLiteral("Veikts izlīdzinošais aprēķins !!!"))
        ->font = trekns;
    QRBand5->addLabel(QStringLiteral("lbAkcijuAtlase"), 80, 15, 90, 4, QString())->font = trekns;
    QRBand5->addLabel(QStringLiteral("lbApstiprin"), 175, 15, 100, 4, QString())->font = trekns;

    // The fields must be there before the handler below writes to them and before the group sums
    // refer to them by name.
    for (const Vertiba& v : Vertibas) {
        ReportSQL.addCalcField(QString::fromLatin1(v.lauks), db::FieldType::Real);
        ReportSQL.addCalcField(QStringLiteral("S_") + QString::fromLatin1(v.lauks), db::FieldType::Real);
    }
    // Runs for each query row. SalocitRindu hands the parts of the row to the inner function,
    // which converts them with the item's LITRAZA and BRUTOSVARS. It uses m_daudzumaVeids, the
    // measure copied when the request was made, so a later change of DaudzumaVeids cannot mix two
    // measures in one run.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const double litraza = ds.field(u"LITRAZA").asDouble(), svars = ds.field(u"BRUTOSVARS").asDouble();
        const ApgrozijumaKolonnas k = SalocitRindu(ds, true, [&](int f, double d, double s) {
            return SalocitApgrozijumu(f, d, s, litraza, svars, m_daudzumaVeids);
        });
        for (const Vertiba& v : Vertibas) {
            ds.field(QString::fromLatin1(v.lauks)).setValue(k.*v.daudzums);
            ds.field(QStringLiteral("S_") + QString::fromLatin1(v.lauks)).setValue(k.*v.summa);
        }
    };

    // column header
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("QRLabel1"), 0, 1, rep::pxToMm(36), 8, QStringLiteral("Nr. P.K"))->font =
        trekns;
    QuickRep1.element(QStringLiteral("QRLabel1"))->stretch = true;
    QRBand3->addLabel(QStringLiteral("qrHeadArtikuls"), rep::pxToMm(38), 1, 30, 4, QStringLiteral("Artikuls"))
        ->font = trekns;
    QRBand3
        ->addLabel(QStringLiteral("qrLabelZovadeNosaukums"), rep::pxToMm(157), 1, rep::pxToMm(255), 4,
                   QStringLiteral("Zovade nosaukums"))
        ->font = trekns;
    QRBand3->addLabel(QStringLiteral("QRLabel2"), rep::pxToMm(374), 5, 12, 4, QStringLiteral("Cena"))->font =
        rep::defaultFont(8);
    for (size_t i = 0; i < std::size(Vertibas); ++i) {
        rep::Element* e =
            QRBand3->addLabel(QStringLiteral("lbVirsraksts%1").arg(i + 1), rep::pxToMm(Vertibas[i].x), 1,
                              KolPlatums, 8, QString::fromUtf8(Virsraksti[i]));
        e->font = trekns;
        e->align = Qt::AlignHCenter | Qt::AlignTop;
        e->stretch = true;
    }

    // the rows are summed, not printed one by one
    QRBand2->height = 0;

    // With grouping 1 the key is ISPRECE, so two goods items with the same PRECE text stay on
    // separate lines. With the other groupings the PRECE text itself is the key.
    QRGroup1 = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"),
        [this]() -> QVariant {
            return ReportSQL.field(GrupesanasVeids == 1 ? u"ISPRECE" : u"PRECE").asString();
        },
        0, 9);
    GrupasBeigas = QRGroup1->footer();
    GrupasBeigas->name = QStringLiteral("GrupasBeigas");
    // The order of the two loops is a contract with GrupasSumma: seven quantities first, then
    // seven amounts. The sum of SANEMTS is at index 1 and that of S_SANEMTS at 1 + 7 = 8.
    for (const Vertiba& v : Vertibas) {
        m_summas.push_back(QuickRep1.addSum(QStringLiteral("ex") + QString::fromLatin1(v.lauks),
                                            QString::fromLatin1(v.lauks), QRGroup1));
    }
    for (const Vertiba& v : Vertibas)
        m_summas.push_back(QuickRep1.addSum(QStringLiteral("exS_") + QString::fromLatin1(v.lauks),
                                            QStringLiteral("S_") + QString::fromLatin1(v.lauks), QRGroup1));

    const QFont mazs = rep::defaultFont(8);
    GrupasBeigas
        ->addExpression(QStringLiteral("shNrPK"), 0, 0.5, rep::pxToMm(36), 4,
                        [this] { return QString::asprintf("%d", RindasNr); })
        ->align = Qt::AlignRight | Qt::AlignTop;
    GrupasBeigas->addField(QStringLiteral("qrArtikuls"), rep::pxToMm(38), 0.5, rep::pxToMm(117), 4,
                           QStringLiteral("ARTIKULS"));
    GrupasBeigas
        ->addField(QStringLiteral("qrZovadeNosaukums"), rep::pxToMm(157), 0.5, rep::pxToMm(255), 4,
                   QStringLiteral("PRECE"))
        ->font = mazs;
    GrupasBeigas
        ->addLabel(QStringLiteral("QRLabel3"), rep::pxToMm(414), 0.5, 13, 4, QStringLiteral("Daudz.:"))
        ->font = mazs;
    GrupasBeigas
        ->addExpression(QStringLiteral("shCena"), rep::pxToMm(300), 4.5, rep::pxToMm(112), 4,
                        [this] { return ApgrozijumaCenasTeksts(m_linija.cena); })
        ->align = Qt::AlignRight | Qt::AlignTop;
    QuickRep1.element(QStringLiteral("shCena"))->font = mazs;
    GrupasBeigas->addLabel(QStringLiteral("QRLabel4"), rep::pxToMm(414), 4.5, 13, 4, QStringLiteral("Summa:"))
        ->font = mazs;
    // Quantities sit at 0.5 and amounts at 4.5, each 4 high, so both rows end at 8.5. The closures
    // copy v and read m_linija, which GrupasBeigasBeforePrint has to fill first.
    for (const Vertiba& v : Vertibas) {
        const QString lauks = QString::fromLatin1(v.lauks);
        rep::Element* d = GrupasBeigas->addExpression(
            QStringLiteral("ex") + lauks, rep::pxToMm(v.x), 0.5, KolPlatums, 4,
            [this, v] { return DaudzumaTeksts(m_linija.k.*v.daudzums, Maska()); });
        // Hiding replaces the amounts only; the quantities above them still print.
        rep::Element* s = GrupasBeigas->addExpression(
            QStringLiteral("exS_") + lauks, rep::pxToMm(v.x), 4.5, KolPlatums, 4,
            [this, v] { return SummasSlepta() ? Slepts : Summa(m_linija.k.*v.summa); });
        for (rep::Element* e : {d, s})
            e->font = mazs, e->align = Qt::AlignRight | Qt::AlignTop;
    }
    GrupasBeigas->beforePrint = [this] { return GrupasBeigasBeforePrint(); };
    EksportaRindasJosla(GrupasBeigas);
    // The handler already on the band is kept and run first, because the export takes its figures
    // from m_linija and GrupasBeigasAfterPrint clears it. In the reverse order the file would get
    // empty lines.
    const auto eksports = GrupasBeigas->afterPrint;
    GrupasBeigas->afterPrint = [this, eksports](bool printed) {
        eksports(printed);
        GrupasBeigasAfterPrint(printed);
    };

    // totals
    QRBand4->height = 10;
    QRBand4->frame.top = QRBand4->frame.bottom = true;
    QFont slipi = rep::defaultFont(10, true);
    slipi.setItalic(true);
    QRBand4->addLabel(QStringLiteral("QRLabel5"), 0, 0.5, 30, 4.5, QStringLiteral("Kopā :"))->font = slipi;
    QRBand4
        ->addLabel(QStringLiteral("QRLabel6"), rep::pxToMm(380), 0.5, 23, 4.5, QStringLiteral("Daudzums :"))
        ->font = slipi;
    QRBand4->addLabel(QStringLiteral("QRLabel7"), rep::pxToMm(380), 5, 23, 4.5, QStringLiteral("Summa:"))
        ->font = slipi;
    for (const Vertiba& v : Vertibas) {
        const QString lauks = QString::fromLatin1(v.lauks);
        // Totals have a fixed three decimals, so 12.5 prints as 12.500, whereas the group lines
        // follow Maska(). A zero total stays blank.
        rep::Element* d = QRBand4->addExpression(
            QStringLiteral("exKP_") + lauks, rep::pxToMm(v.x), 0.5, KolPlatums, 4, [this, v] {
                const double q = m_kopa.*v.daudzums;
                return q == 0 ? QString() : QString::asprintf("%12.3f", q).trimmed();
            });
        rep::Element* s =
            QRBand4->addExpression(QStringLiteral("exKPS_") + lauks, rep::pxToMm(v.x), 5, KolPlatums, 4,
                                   [this, v] { return SummasSlepta() ? Slepts : Summa(m_kopa.*v.summa); });
        for (rep::Element* e : {d, s})
            e->font = rep::defaultFont(8, true), e->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRChildBand1 = KajenesJosla(9, rep::pxToMm(392));
}

// Returns true once a name is taken. Names not listed here go on to the base class, so its own
// options still work. A value that does not convert to a number becomes 0 through QVariant.
bool TPrApgrIzversta::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("GrupesanasVeids"))
        GrupesanasVeids = v.toInt();
    else if (n == QLatin1String("DaudzumaVeids"))
        DaudzumaVeids = v.toInt();
    else if (n == QLatin1String("TikaiAkcijuZovade"))
        TikaiAkcijuZovade = v.toBool();
    else if (n == QLatin1String("AkcijaNo"))
        AkcijaNo = v.toDate();
    else if (n == QLatin1String("AkcijaLidz"))
        AkcijaLidz = v.toDate();
    else
        return TApgrozijumaForma::Opcija(n, v);
    return true;
}

void TPrApgrIzversta::PirmsVaicajuma() {
    ApgrozijumaPieprasijums p = Pieprasijums();
    p.GrupesanasVeids = GrupesanasVeids;
    // The request and the row handler must work with the same measure, so both get it in this one
    // step.
    p.DaudzumaVeids = m_daudzumaVeids = DaudzumaVeids;

    // presentation by grouping
    const bool precem = GrupesanasVeids == 1;
    static const char* const nosaukumi[] = {"Zovade nosaukums", "Preču grupa", "Klenta nosaukums",
                                            "Nodasļa/Noliktava"};
    // The clamp keeps the index inside the four headings: 3 picks the third one, and 7 is treated
    // as 4. Values below 1 get the first heading.
    QuickRep1.element(QStringLiteral("qrLabelZovadeNosaukums"))->caption =
        QString::fromUtf8(nosaukumi[std::clamp(GrupesanasVeids, 1, 4) - 1]);
    QuickRep1.element(QStringLiteral("qrHeadArtikuls"))->enabled = precem;
    QuickRep1.element(QStringLiteral("qrArtikuls"))->enabled = precem;
    rep::Element* nosaukums = QuickRep1.element(QStringLiteral("qrZovadeNosaukums"));
    // Without the article column the name moves left and grows by about as much: 157 + 255 = 412
    // against 45 + 366 = 411, so its right edge stays next to the "Daudz.:" label. m_saurinat then
    // takes its share from the right.
    nosaukums->left = rep::pxToMm(precem ? 157 : 45);
    nosaukums->width = rep::pxToMm(precem ? 255 : 366) - m_saurinat;
    Vaicat(p, IzveletiesBazi(p));
}

// Virtual so that a derived form can choose the opening base in another way. The question is
// passed as a function, which leaves it to ApgrozijumaSakumaBaze whether the user is asked.
SakumaBaze TPrApgrIzversta::IzveletiesBazi(const ApgrozijumaPieprasijums& p) {
    return ApgrozijumaSakumaBaze(Savienojums(), nullptr, p, [this] { return Jautat(OptimizetoJautajums()); });
}

void TPrApgrIzversta::Sagatavot() {
    // A form can be previewed more than once, so numbering and totals start afresh here; otherwise
    // a second run would add to the totals of the first.
    RindasNr = 1;
    m_kopa = {};
    m_linija = {};
    // The notice appears under the same condition that is passed to VeidotApgrozijumaLiniju below.
    // Keep the two alike, or the notice and the figures will disagree.
    QuickRep1.element(QStringLiteral("shAproksim"))->enabled = CenuPamats == 1 && IzlidzinosaisAprekins;
    QRBand4->enabled = !Tikai0Apgrozijums;
    QRChildBand1->enabled = !Tikai0Apgrozijums;
}

ApgrozijumaKolonnas TPrApgrIzversta::GrupasSumma() const {
    ApgrozijumaKolonnas g;
    for (size_t i = 0; i < std::size(Vertibas); ++i) {
        // The quantity is at i and its amount seven places further on, as the constructor stored
        // them.
        g.*Vertibas[i].daudzums = m_summas[i]->value();
        g.*Vertibas[i].summa = m_summas[i + std::size(Vertibas)]->value();
    }
    return g;
}

// Amounts are hidden only when CenuPamats is 0 and the user may not see purchase prices; with
// another price basis they are shown whatever the user's rights.
bool TPrApgrIzversta::SummasSlepta() const {
    return CenuPamats == 0 && IepirkumaCenaSlepta(false);
}

bool TPrApgrIzversta::GrupasBeigasBeforePrint() {
    // The line is built before the tests, as they and the printed expressions depend on it.
    // Returning false leaves the line out of the print, the numbering and the totals.
    m_linija = VeidotApgrozijumaLiniju(GrupasSumma(), CenuPamats == 1 && IzlidzinosaisAprekins);
    if (!ApgrozijumaLinijaDrukajama(m_linija, Ar0Nedrukat, Tikai0Apgrozijums)) return false;
    // This test comes last because it reads the database, so lines already rejected above cost no
    // lookup.
    if (TikaiAkcijuZovade && !IrAkcijaPerioda(Savienojums(), &Lasisana(), NodalasWhere,
                                              ReportSQL.field(u"ISPRECE").asInt(), AkcijaNo, AkcijaLidz))
        return false;
    return true;
}

void TPrApgrIzversta::GrupasBeigasAfterPrint(bool printed) {
    // A suppressed line neither uses up a number nor reaches the totals, so the printed numbers
    // have no gaps.
    if (printed) {
        ++RindasNr;
        for (const Vertiba& v : Vertibas) {
            m_kopa.*v.daudzums += m_linija.k.*v.daudzums;
            if (v.summa != &ApgrozijumaKolonnas::S_BEIG_ATLIK) m_kopa.*v.summa += m_linija.k.*v.summa;
        }
        // The closing amount is worked out from the other totals instead of being added up, so the
        // totals row balances in itself: 100 + 50 + 10 - 60 - 5 + 2 = 97. The closing quantity is
        // a plain sum of the lines.
        m_kopa.S_BEIG_ATLIK = m_kopa.S_SAK_ATLIK + m_kopa.S_SANEMTS + m_kopa.S_PARV_UZ - m_kopa.S_IZRAKST -
                              m_kopa.S_PARV_NO + m_kopa.S_ATGR;
    }
    m_linija = {};
}

void TPrApgrIzversta::PievienotKolonnas(TExcelExport& e, const QString& pecNosaukuma,
                                        const QString& pirmsLitrazas) const {
    // the figures in the formats the report prints them in
    e.AddColumn(QStringLiteral("Artikuls"), 1);
    e.AddColumn(QStringLiteral("Nosaukums"), 1);
    if (!pecNosaukuma.isEmpty()) e.AddColumn(pecNosaukuma, 1);
    e.AddColumn(QStringLiteral("Cena"), 6, QStringLiteral("0.000"));
    // The amount comes before the quantity, and Pārvietots_no before Izrakstīts, unlike the print.
    // IestatitVertibas finds the cells by these names, so both lists must be spelled alike. They
    // hold non-ASCII letters and need fromUtf8.
    for (const char* n : {"Sākuma_atlikums", "Saņemts", "Pārvietots_uz", "Pārvietots_no", "Izrakstīts",
                          "Atgriezts", "Beigu_atlikums"}) {
        e.AddColumn(QString::fromUtf8(n) + QStringLiteral("_summa"), 6, QStringLiteral("0.00"));
        e.AddColumn(QString::fromUtf8(n) + QStringLiteral("_daudzums"), 6, Maska());
    }
    if (!pirmsLitrazas.isEmpty()) e.AddColumn(pirmsLitrazas, 6, Maska());
    e.AddColumn(QStringLiteral("Litrāža"), 1);
}

void TPrApgrIzversta::EksportaKolonnas(TExcelExport& e) {
    PievienotKolonnas(e, {}, {});
}

void TPrApgrIzversta::EksportaRinda(TExcelExport& e) {
    IestatitVertibas(e);
}

void TPrApgrIzversta::IestatitVertibas(TExcelExport& e) {
    // Valid only between GrupasBeigasBeforePrint and the clearing of m_linija after the print.
    const ApgrozijumaKolonnas& k = m_linija.k;
    const bool slepts = SummasSlepta();
    e.SetValue(QStringLiteral("Artikuls"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("Nosaukums"), ReportSQL.field(u"PRECE").asString());
    // For a user who may not see them, the price and the amounts are not set at all, while the
    // quantities are still exported.
    if (!slepts) e.SetSkaitlis(QStringLiteral("Cena"), m_linija.cena);
    const struct {
        const char* n;
        Kolonna q, s;
    } kolonnas[] = {{"Sākuma_atlikums", &ApgrozijumaKolonnas::SAK_ATLIK, &ApgrozijumaKolonnas::S_SAK_ATLIK},
                    {"Saņemts", &ApgrozijumaKolonnas::SANEMTS, &ApgrozijumaKolonnas::S_SANEMTS},
                    {"Pārvietots_uz", &ApgrozijumaKolonnas::PARV_UZ, &ApgrozijumaKolonnas::S_PARV_UZ},
                    {"Pārvietots_no", &ApgrozijumaKolonnas::PARV_NO, &ApgrozijumaKolonnas::S_PARV_NO},
                    {"Izrakstīts", &ApgrozijumaKolonnas::IZRAKST, &ApgrozijumaKolonnas::S_IZRAKST},
                    {"Atgriezts", &ApgrozijumaKolonnas::ATGR, &ApgrozijumaKolonnas::S_ATGR},
                    {"Beigu_atlikums", &ApgrozijumaKolonnas::BEIG_ATLIK, &ApgrozijumaKolonnas::S_BEIG_ATLIK}};
    for (const auto& c : kolonnas) {
        if (!slepts) e.SetSkaitlis(QString::fromUtf8(c.n) + QStringLiteral("_summa"), k.*c.s);
        e.SetSkaitlis(QString::fromUtf8(c.n) + QStringLiteral("_daudzums"), k.*c.q);
    }
    const db::Value litraza = ReportSQL.field(u"LITRAZA").value();
    // A null is written as empty text, so that an unknown LITRAZA does not look like a figure.
    if (litraza.isNull())
        e.SetValue(QStringLiteral("Litrāža"), QString());
    else
        e.SetSkaitlis(QStringLiteral("Litrāža"), litraza.toDouble());
}
